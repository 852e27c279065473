#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/plane_cell.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"
#include "node_list/node_list.h"

namespace tubnet {

// The nodes of a node list in their cells, in the order of the cells (plane,
// row, column). Nodes given by x and y are placed in the grid where
// `placement` puts it (CellLocator tells which cell holds a point). Throws
// Failure naming the line of the list for a cell outside the grid, a point
// outside it (with the grid's extent and the origin taken), and two nodes in
// one cell of one plane.
std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const GridPlacement& placement);

} // namespace tubnet
