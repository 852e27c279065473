#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tubnet {

// The folder a program is to work in, from its argument: an existing folder,
// or a file named INPUT.DAT (in any case), whose folder it is; a drop of
// INPUT.DAT onto the program passes the file. nullopt for anything else,
// with `problem` saying why.
std::optional<std::filesystem::path> folder_of_argument(const std::string& argument,
                                                        std::string& problem);

// The file `name` in `folder`, as messages name it: the name alone in the
// working folder.
std::string file_in(const std::filesystem::path& folder, const char* name);

} // namespace tubnet
