#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/model_state.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"

namespace tubnet {

// Where the cells of a model lie on a plan and in the VTK file: the edges of
// the columns (to the east) and of the rows (to the south), from the outer
// corner of row 1, column 1. In cells, or in the model's length unit when its
// grid is known, so that each cell has its real width and height.
struct PlanGeometry {
  std::vector<double> column_edges; // column_count + 1 edges, from 0
  std::vector<double> row_edges;    // row_count + 1 edges, from 0
  bool in_model_units = false;
  std::string unit;       // the length unit's short name, such as "m"
  // Where the model puts its grid, in the model's length unit.
  GridPlacement placement;

  // The model coordinates of a point of the plan.
  std::pair<double, double> model_point(double x, double y) const {
    return placement.model_point(x, y);
  }

  double column_centre(std::int32_t column) const {
    return (column_edges[static_cast<std::size_t>(column - 1)] +
            column_edges[static_cast<std::size_t>(column)]) /
           2.0;
  }
  double row_centre(std::int32_t row) const {
    return (row_edges[static_cast<std::size_t>(row - 1)] +
            row_edges[static_cast<std::size_t>(row)]) /
           2.0;
  }
  double width() const { return column_edges.back(); }
  double height() const { return row_edges.back(); }
  // The smallest width or height of a cell.
  double smallest_cell() const;
  // The largest.
  double largest_cell() const;
};

// Cells of one unit each; `rows` and `columns` of at least 1.
PlanGeometry cell_geometry(std::int32_t rows, std::int32_t columns);

// The cells of the model's grid, where the model puts them; the plans draw a
// turned grid unturned, the VTK file turned.
PlanGeometry model_geometry(const ModelGrid& grid);

// The geometry of the plans of `model`: of `grid` when it is given, else in
// cells; none when there is no plan to draw (the input stopped before its
// grids, or the grid has no cells).
std::optional<PlanGeometry> plans_geometry(const ModelState& model, const ModelGrid* grid);

} // namespace tubnet
