#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/line_source.h"

namespace tubnet {

// Delimited text with a header line, as spreadsheets and GIS programs save
// tables (node lists, trace files): values separated by commas, or by what
// separates the header's names, tabs or semicolons, with decimal commas
// then.

// The fields of a line of delimited text split at `separator`, each without
// the blanks around it; a field in double quotes keeps separators inside,
// and "" stands for one quote.
std::vector<std::string> split_delimited(std::string_view line, char separator);

// The separator of delimited text with a header line: a tab, a semicolon
// (with decimal commas then, as spreadsheets save in many countries) or a
// comma; the first of them that the header holds, unless another splits it
// into more of `names` (the columns read, in lower case), as a stray tab at
// the end of a line of commas would.
char separator_of_header(std::string_view header, std::span<const char* const> names);

// `text`, a number of such a file, with a decimal comma made a point where
// the separator is not a comma.
std::string with_decimal_point(std::string text, char separator);

// The header line of such a file: its separator, and where each of `names`
// stands among its columns, in any case.
struct DelimitedHeader {
  char separator = ',';
  std::vector<std::string> columns;                  // as the header names them
  std::vector<std::optional<std::size_t>> positions; // of each of `names`
  std::vector<std::optional<std::size_t>> kinds;     // of each column: its index in `names`
  std::string named_twice; // a column of `names` that the header names twice, as it does
};
DelimitedHeader read_delimited_header(std::string_view line, std::span<const char* const> names);

// The header line of such a text, the first that is no blank or comment
// line of `lines`; nullopt where the text holds none. Throws Failure naming
// `file` and the line for a column of `names` that the header names twice.
std::optional<DelimitedHeader> read_header_line(LineSource& lines, const std::string& file,
                                                std::span<const char* const> names);

} // namespace tubnet
