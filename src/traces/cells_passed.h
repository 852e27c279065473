#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "modflow/grid_axis.h"

namespace tubnet {

// A cell that a line passes, with its stretch of the line: from `begin` to
// `end` along the line's length on the map, counted from its first vertex.
struct PassedCell {
  std::int32_t row = 0;
  std::int32_t column = 0;
  double begin = 0.0;
  double end = 0.0;
};

// The cells a line passes, in order, and its length on the map.
struct CellChain {
  std::vector<PassedCell> cells;
  double length = 0.0;
  bool cut = false; // a stretch of it lies outside the grid and is left out
};

// The chain of cells that the line through `points` passes, in order: every
// cell it enters, those it only clips included, and a cell it passes twice
// as often as it does. Each step of the chain is to a cell that shares an
// edge with the last: where the line passes exactly through a corner of
// cells, or a vertex lies on one, the cell beside the corner in the line's
// direction along the columns comes between, with a stretch of no length.
// `points` are (east, south) distances from the outer corner of row 1,
// column 1, along the columns and the rows, at least two. A point within
// `tolerance` of an edge counts as on it. A stretch outside the grid is left
// out; a line that leaves the grid and comes back goes on where it comes
// back.
CellChain cells_passed(const std::vector<std::pair<double, double>>& points,
                       const GridAxis& columns, const GridAxis& rows, double tolerance);

} // namespace tubnet
