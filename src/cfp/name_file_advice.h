#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tubnet {

// What the model's name file `name_file` needs for the model to read the
// files just written, `files` (each its file type, "CFP", "CRCH" or "COC",
// and where it is), a line each: the line to add, with a unit number that
// the name file does not use yet (nor another line added); or that it names
// the file already; or which other file its line of that type names. Paths
// in the name file start from its folder, where the model is started.
std::vector<std::string>
name_file_advice(const std::string& name_file,
                 const std::vector<std::pair<std::string, std::filesystem::path>>& files);

// The lines that `name_file` lacks for the model to read `files`, as
// name_file_advice tells them, to add to it ("CRCH 11 TUBNET.CRCH"). Throws
// Failure where the name file names another file of one of the types.
std::vector<std::string>
name_file_lines(const std::string& name_file,
                const std::vector<std::pair<std::string, std::filesystem::path>>& files);

// The files of `files` that `name_file` names on the line of their type,
// each its type and the unit of that line. For the files that a run does not
// write, at whose absence the model stops.
std::vector<std::pair<std::string, std::int32_t>>
files_named(const std::string& name_file,
            const std::vector<std::pair<std::string, std::filesystem::path>>& files);

} // namespace tubnet
