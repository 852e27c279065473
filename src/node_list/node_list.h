#pragma once

#include <cstdint>
#include <optional>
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
  std::int32_t row = 0; // given by the list, or found from x and y
  std::int32_t column = 0;
  double x = 0.0;
  double y = 0.0;
  float elevation = 0.0f; // as tubnet reads the number
  // Or, where the row gives no elevation: the node lies in the middle of
  // the thickness of this layer at its cell, or this far below the top of
  // layer 1 there (a shaft's bottom in the middle of layer 3).
  std::optional<std::int32_t> layer;
  std::optional<double> depth;
  bool link = false;
  std::string name; // as the list names the node; may be empty
  // The node's values for the model: its exchange coefficient with the
  // matrix, a head it is fixed at (a spring), and the share of its cell's
  // recharge that goes straight into it (a swallow hole).
  std::optional<double> exchange;
  std::optional<double> head;
  std::optional<double> recharge;
  // The row gives values but no elevation, layer or depth: it names the node
  // that a line gives its cell, and makes none.
  bool values_only = false;
};

struct NodeList {
  std::string name;         // the file as messages name it
  bool by_position = false; // x and y instead of row and column
  std::vector<ListedNode> nodes;
  // The header's names of the columns that are not read, such as a name
  // or a misspelt "links".
  std::vector<std::string> unused_columns;
};

// Reads a node list: delimited text whose header line names the columns, in
// any order and any case: plane, row, column, elevation and optionally link,
// or x and y instead of row and column; optionally a name, and the values
// for the model: exchange, head and recharge. Values are separated by commas, or
// by what separates the header's names: tabs or semicolons, with decimal
// commas then. Blank lines and lines starting with # are skipped; a value
// may stand in double quotes. Throws Failure naming the file and line for a
// missing or bad value, a plane below 1, a node at -999 (no node), and a
// value that the model cannot take.
NodeList read_node_list(const std::string& name, ByteSource& source);

// The warning that names the columns of `list` that are not read, as one
// line; empty when every column is read.
std::string unused_columns_warning(const NodeList& list);

} // namespace tubnet
