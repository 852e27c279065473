#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "modflow/model_grid.h"
#include "node_list/node_list.h"

namespace tubnet {

// A cell of a node plane that holds a node, or a connection mark.
struct PlaneCell {
  std::int32_t plane = 0;
  std::int32_t row = 0;
  std::int32_t column = 0;
  float elevation = 0.0f;
  bool mark = false;
  std::int64_t line = 0; // of the node list, for messages; 0 for kept planes

  auto order() const { return std::tie(plane, row, column); }
};

// The nodes of a node list in their cells, in the order of the cells (plane,
// row, column). Nodes given by x and y are placed by `origin` (given on the
// command line) or by the origin of the model's DIS file; a point on the
// edge between two cells belongs to the cell with the higher row or column
// number. Throws Failure naming the line of the list for a cell outside the
// grid, a point outside it, x and y without an origin or in a rotated grid,
// and two nodes in one cell of one plane.
std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const std::optional<std::pair<double, double>>& origin);

} // namespace tubnet
