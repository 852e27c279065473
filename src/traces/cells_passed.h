#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// What the chain of cells of a line is as a whole: how many cells, its first
// and last, and the line's length on the map.
struct ChainSummary {
  std::size_t cells = 0;
  PassedCell first;
  PassedCell last;
  double length = 0.0;
  bool cut = false; // a stretch of it lies outside the grid and is left out
};

// Hands `take` the chain of cells that the line through `points` passes, in
// order, each cell once its stretch is complete, and keeps none: a line
// that passes a cell many times costs the memory of one cell. Every
// cell it enters, those it only clips included, and a cell it passes twice
// as often as it does. Each step of the chain is to a cell that shares an
// edge with the last: where the line passes exactly through a corner of
// cells, or a vertex lies on one, the cell beside the corner in the line's
// direction along the columns comes between, with a stretch of no length.
// `points` are (east, south) distances from the outer corner of row 1,
// column 1, along the columns and the rows, at least two. A point within
// `tolerance` of an edge counts as on it, and so does a stretch that runs
// along an edge, moving less than `tolerance` across it: such a stretch
// lies in the cells that points on that edge go to, whichever way it runs.
// A stretch outside the grid is left out; a line that leaves the grid and
// comes back goes on where it comes back.
ChainSummary cells_passed(const std::vector<std::pair<double, double>>& points,
                          const GridAxis& columns, const GridAxis& rows, double tolerance,
                          const std::function<void(const PassedCell&)>& take);

} // namespace tubnet
