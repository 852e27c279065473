#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tubnet {

// File names are UTF-8 texts everywhere in the program, so that a folder such
// as "Höhle" works on every system; these turn them into paths and back. On
// Windows a name that is no UTF-8, as a model file written there may hold
// one, is taken in the system's code page, as the model takes it.
std::filesystem::path path_of(std::string_view name);
std::string name_of(const std::filesystem::path& path);

// Opens the file `name` (UTF-8) as std::fopen does; on Windows through its
// wide-character names, which reach every folder.
std::FILE* open_file(const std::string& name, const char* mode);

} // namespace tubnet
