#pragma once

#include <filesystem>
#include <ostream>

namespace tubnet {

// Reads `folder`/INPUT.DAT, builds its network in memory and writes the page
// and the VTK file into `folder`. Returns the exit status: 0 when both are
// written; 1 after an inconsistency (the page is written, showing it, and its
// message goes to `console`) and after a failure of reading, writing or
// memory (reported on `console` as tubnet reports it; no file is written).
int run_view(const std::filesystem::path& folder, std::ostream& console);

} // namespace tubnet
