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
// Rows that give values alone make no node: their cells are those of
// `value_cells`, when given, in the same order. Two rows of one cell of a
// plane are refused.
std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const GridPlacement& placement,
                                          std::vector<PlaneCell>* value_cells = nullptr);

// Checks that a node of `nodes` (in the order of the cells) lies in each
// cell of `value_cells`, and gives it the row's link mark. Throws Failure
// naming the row of `list` for one without.
void join_value_cells(const NodeList& list, const std::vector<PlaneCell>& value_cells,
                      std::vector<PlaneCell>& nodes);

} // namespace tubnet
