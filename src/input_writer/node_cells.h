#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "modflow/grid_placement.h"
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
// row, column). Nodes given by x and y are placed in the grid where
// `placement` puts it (CellLocator tells which cell holds a point). Throws
// Failure naming the line of the list for a cell outside the grid, a point
// outside it (with the grid's extent and the origin taken), and two nodes in
// one cell of one plane.
std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const GridPlacement& placement);

} // namespace tubnet
