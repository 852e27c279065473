#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace tubnet {

// Reads `folder`/INPUT.DAT, builds its network in memory and writes the page
// and the VTK file into `folder`; with `model_path` (the model's name file or
// DIS file; empty for none) both in the model's own cell sizes and
// coordinates. Prints each warning of the input on `console`. Returns the
// exit status: 0 when both are written; 1 after an inconsistency (the page is
// written, showing it, and its message goes to `console`) and after a failure
// of reading, writing or memory (reported on `console` as tubnet reports it;
// no file is written).
int run_view(const std::filesystem::path& folder, const std::string& model_path,
             std::ostream& console);

} // namespace tubnet
