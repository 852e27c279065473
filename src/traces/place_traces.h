#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/conduit_values.h"
#include "model/plane_cell.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"
#include "traces/trace.h"

namespace tubnet {

// A line as it was placed, for the values of CFP of its pipes and nodes.
struct PlacedLine {
  std::string file;
  std::string label; // as messages name it
  std::string name;  // as the file names it; may be empty
  std::string group; // of lines calibrated as one; may be empty
  ConduitValues values;
  // The length along the line at each vertex, with the diameter and the
  // roughness there where the file gives them vertex by vertex (else empty).
  std::vector<double> along;
  std::vector<double> diameters;
  std::vector<double> roughnesses;

  // The line's value of `kind` at `along`: between the vertices around it
  // where the file gives it vertex by vertex; empty where the line gives
  // none.
  std::optional<double> value_at(ConduitValue kind, double along) const;
  // The values of `kind` vertex by vertex; nullptr where the file gives
  // them so for none.
  const std::vector<double>* vertex_values(ConduitValue kind) const;
};

// A line passing a cell that holds a node: the cell, the line (its index
// among the lines placed), and how far along the line the middle of its
// stretch in the cell lies.
struct CellPass {
  std::int32_t plane = 0;
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::uint32_t line = 0;
  double along = 0.0;
  double stretch = 0.0; // the length of the line within the cell

  auto order() const { return std::tie(plane, row, column, line); }
};

// The nodes that conduits drawn as lines give, with the nodes of a node list.
struct PlacedTraces {
  std::vector<PlaneCell> cells;      // every node, in the order of the cells (plane, row, column)
  std::vector<std::string> lines;    // one a line placed, for the console
  std::vector<std::string> warnings; // one line each
  std::vector<PlacedLine> placed;    // every line placed, in the order of the files
  // Each line's first pass through each cell that holds a node, in the
  // order of the cells and then of the lines; kept only when asked for.
  std::vector<CellPass> passes;
  // The line that gave each node the list did not give, in the order of
  // the cells: where tubnet would stop, the line is named.
  std::vector<CellPass> owners;
};

// Whether place_traces keeps the lines' passes through the cells, which the
// values of CFP of the pipes and nodes need.
enum class CellPasses { not_kept, kept };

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
                          const ModelGrid& grid, const GridPlacement& placement,
                          CellPasses passes = CellPasses::not_kept);

} // namespace tubnet
