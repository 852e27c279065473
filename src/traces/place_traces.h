#pragma once

#include <string>
#include <vector>

#include "model/plane_cell.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"
#include "traces/trace.h"

namespace tubnet {

// The nodes that conduits drawn as lines give, with the nodes of a node list.
struct PlacedTraces {
  std::vector<PlaneCell> cells;      // every node, in the order of the cells (plane, row, column)
  std::vector<std::string> lines;    // one a line placed, for the console
  std::vector<std::string> warnings; // one line each
};

// Places the lines of `files` in the grid where `placement` puts it: each
// line becomes the chain of cells it passes (cells_passed), and each cell of
// the chain a node of the line's plane, at the line's elevation at the middle
// of its stretch in the cell, interpolated along its length between the
// vertices; or, for a line without elevations, at the middle of its layer's
// thickness there, or its depth below the top. A cell that a node of
// `listed` holds keeps that node (its elevation and mark): two list rows with
// marks, one in each plane, give a shaft where lines of two planes meet. A
// cell that an earlier line of the same plane took keeps its node, and a
// warning says so where the elevations differ by more than 0.5 % of the
// layer's thickness. A stretch outside the grid is cut off with a warning.
// Throws Failure naming the file and the line for coordinates that look like
// degrees, a line wholly outside the grid, a cell of a line given by cells
// outside it, and a layer the model does not have.
PlacedTraces place_traces(const std::vector<TraceFile>& files, std::vector<PlaneCell> listed,
                          const ModelGrid& grid, const GridPlacement& placement);

} // namespace tubnet
