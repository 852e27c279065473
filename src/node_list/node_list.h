#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/byte_source.h"

namespace tubnet {

// One node of a node list: its plane, its cell (or its position in the
// model's coordinates), its elevation and whether it is marked to be joined
// to the marked node of the same cell in the next plane.
struct ListedNode {
  std::int64_t line = 0;
  std::int32_t plane = 0;
  std::int32_t row = 0;    // given by the list, or found from x and y
  std::int32_t column = 0;
  double x = 0.0;
  double y = 0.0;
  float elevation = 0.0f; // as tubnet reads the number
  bool link = false;
};

struct NodeList {
  std::string name; // the file as messages name it
  bool by_position = false; // x and y instead of row and column
  std::vector<ListedNode> nodes;
  // The header's names of the columns that are not read, such as a name
  // or a misspelt "links".
  std::vector<std::string> unused_columns;
};

// Reads a node list: delimited text whose header line names the columns, in
// any order and any case: plane, row, column, elevation and optionally link,
// or x and y instead of row and column. Values are separated by commas, or
// by what separates the header's names: tabs or semicolons, with decimal
// commas then. Blank lines and lines starting with # are skipped; a value
// may stand in double quotes. Throws Failure naming the file and line for a
// missing or bad value, a plane below 1, or a node at -999 (no node).
NodeList read_node_list(const std::string& name, ByteSource& source);

// The separator of delimited text with a header line, as node lists and
// trace files hold it: a tab, a semicolon (with decimal commas then, as
// spreadsheets save in many countries) or a comma; the first of them that
// the header holds, unless another splits it into more of `names` (the
// columns read, in lower case), as a stray tab at the end of a line of
// commas would.
char separator_of_header(std::string_view header, std::span<const char* const> names);

// `text`, a number of such a file, with a decimal comma made a point where
// the separator is not a comma.
std::string with_decimal_point(std::string text, char separator);

// The warning that names the columns of `list` that are not read, as one
// line; empty when every column is read.
std::string unused_columns_warning(const NodeList& list);

} // namespace tubnet
