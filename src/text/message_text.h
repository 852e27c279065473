#pragma once

#include <cstdint>
#include <string>

namespace tubnet {

// The pieces that the messages of every program are made of, so that each
// is written one way.

// "m.dis, line 7: ", how a message names a line of a file.
std::string line_of_file(const std::string& file, std::int64_t line);

// "lines.csv: warning: ", or with the line "lines.csv, line 7: warning: ":
// how a warning begins.
std::string warning_of_file(const std::string& file, std::int64_t line = 0);

// "1 node", "2 nodes": a count with its noun, which takes an s but for 1.
std::string counted(std::int64_t count, const std::string& noun);

// "row 3, column 4".
std::string cell_text(std::int32_t row, std::int32_t column);

} // namespace tubnet
