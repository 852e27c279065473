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

// The edges of the cells along one axis of a plan, from 0: of cells one unit
// wide each, known without a list, so that a grid declared vast costs
// nothing; or of the model's widths summed one after the other.
class PlanAxis {
public:
  PlanAxis() = default;
  // `count` cells of one unit.
  static PlanAxis of_unit_cells(std::int32_t count) {
    PlanAxis axis;
    axis.m_count = count;
    return axis;
  }
  // count + 1 edges, at least two.
  explicit PlanAxis(std::vector<double> edges)
      : m_count(static_cast<std::int32_t>(edges.size()) - 1), m_edges(std::move(edges)) {}

  std::int32_t count() const { return m_count; }
  // Edge `index`, 0 to count().
  double edge(std::int32_t index) const {
    return m_edges.empty() ? index : m_edges[static_cast<std::size_t>(index)];
  }
  double length() const { return edge(m_count); }
  double centre(std::int32_t cell) const { return (edge(cell - 1) + edge(cell)) / 2.0; }
  // The smallest or the largest width of a cell.
  double extreme_width(bool smallest) const;

private:
  std::int32_t m_count = 0;
  std::vector<double> m_edges; // none for cells of one unit
};

// Where the cells of a model lie on a plan and in the VTK file: the edges of
// the columns (to the east) and of the rows (to the south), from the outer
// corner of row 1, column 1. In cells, or in the model's length unit when its
// grid is known, so that each cell has its real width and height.
struct PlanGeometry {
  PlanAxis columns; // edges to the east
  PlanAxis rows;    // edges to the south
  bool in_model_units = false;
  std::string unit; // the length unit's short name, such as "m"
  // Where the model puts its grid, in the model's length unit.
  GridPlacement placement;

  // The model coordinates of a point of the plan.
  std::pair<double, double> model_point(double x, double y) const {
    return placement.model_point(x, y);
  }

  double column_centre(std::int32_t column) const { return columns.centre(column); }
  double row_centre(std::int32_t row) const { return rows.centre(row); }
  double width() const { return columns.length(); }
  double height() const { return rows.length(); }
  // The smallest width or height of a cell.
  double smallest_cell() const;
  // The largest.
  double largest_cell() const;
};

// Cells of one unit each; `rows` and `columns` of at least 1.
PlanGeometry cell_geometry(std::int32_t rows, std::int32_t columns);

// The cells of the model's grid, where the model puts them, or with the
// outer corner of row 1, column 1 at `origin` (--origin); the plans draw a
// turned grid unturned, the VTK file turned.
PlanGeometry model_geometry(const ModelGrid& grid,
                            const std::optional<std::pair<double, double>>& origin = std::nullopt);

// The geometry of the plans of `model`: of `grid` when it is given (placed
// at `origin` when given), else in cells; none when there is no plan to draw
// (the input stopped before its grids, or the grid has no cells).
std::optional<PlanGeometry>
plans_geometry(const ModelState& model, const ModelGrid* grid,
               const std::optional<std::pair<double, double>>& origin = std::nullopt);

} // namespace tubnet
