#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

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

// Creates the file `name` (UTF-8) and opens it for writing in binary, as
// std::fopen(name, "wb") does, but only where nothing of the name exists:
// else nullptr, with errno EEXIST. Two runs that happen on one name never
// write into one file.
std::FILE* create_new_file(const std::string& name);

// Moves the file `from` to `to`, unless something of the name `to` exists:
// then, and when the move fails, false with `error` set. Unlike a rename it
// never overwrites an older file, even one that another run puts there at
// the same moment.
bool move_without_replacing(const std::string& from, const std::string& to, std::error_code& error);

// The number of this process, which tells the temporary files of two runs
// in one folder apart.
unsigned long process_number();

} // namespace tubnet
