#pragma once

#include <filesystem>
#include <string>

namespace tubnet {

// What the model's name file `name_file` needs for the model to read the CFP
// file just written at `cfp_file`, as one line: the line to add, with a
// unit number that the name file does not use yet; or that it names the
// file already; or which other file its CFP line names. Paths in the name
// file start from its folder, where the model is started.
std::string name_file_advice(const std::string& name_file, const std::filesystem::path& cfp_file);

} // namespace tubnet
