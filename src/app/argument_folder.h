#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tubnet {

// The folder a program is to work in, from its argument: an existing folder,
// or a file named `file_name` (in any case, e.g. INPUT.DAT), whose folder it
// is; a drop of that file onto the program passes the file. nullopt for
// anything else, with `problem` saying why.
std::optional<std::filesystem::path>
folder_of_argument(const std::string& argument, const char* file_name, std::string& problem);

// Takes the folder argument of a program that works in one folder into
// `folder`: what is wrong with it, empty when it is taken; a second one is
// refused.
std::string take_folder_argument(const std::string& argument, const char* file_name,
                                 std::filesystem::path& folder, bool& given);

// The file `name` in `folder`, as messages name it: the name alone in the
// working folder.
std::string file_in(const std::filesystem::path& folder, const char* name);

} // namespace tubnet
