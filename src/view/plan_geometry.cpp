/*
 * Builds the cell edges that the plans are drawn from, and finds the extreme cell sizes that their
 * scale and dots depend on. plans_geometry chooses between the real widths of a known grid and
 * cells of one unit, and yields nothing when there is no plan to draw. Unit cells keep no list of
 * edges, which the width search has to allow for.
 */
#include "view/plan_geometry.h"

#include <algorithm>

namespace tubnet {

// An empty list means cells of one unit. Otherwise there are at least two edges, so the first
// difference exists: edges 0, 10, 30, 35 have widths 10, 20 and 5, giving 5 as the smallest and 20
// as the largest.
double PlanAxis::extreme_width(bool smallest) const {
  if (m_edges.empty()) {
    return 1.0;
  }
  double found = m_edges[1] - m_edges[0];
  for (std::size_t i = 1; i + 1 < m_edges.size(); ++i) {
    const double step = m_edges[i + 1] - m_edges[i];
    found = smallest ? std::min(found, step) : std::max(found, step);
  }
  return found;
}

double PlanGeometry::smallest_cell() const {
  return std::min(columns.extreme_width(true), rows.extreme_width(true));
}

double PlanGeometry::largest_cell() const {
  return std::max(columns.extreme_width(false), rows.extreme_width(false));
}

PlanGeometry cell_geometry(std::int32_t rows, std::int32_t columns) {
  PlanGeometry geometry;
  geometry.columns = PlanAxis::of_unit_cells(columns);
  geometry.rows = PlanAxis::of_unit_cells(rows);
  return geometry;
}

PlanGeometry model_geometry(const ModelGrid& grid,
                            const std::optional<std::pair<double, double>>& origin) {
  PlanGeometry geometry;
  geometry.columns = PlanAxis(cell_edges(grid.column_widths, grid.column_count));
  geometry.rows = PlanAxis(cell_edges(grid.row_heights, grid.row_count));
  geometry.in_model_units = true;
  // A unit not named here still gets a text, because the scale bar prints it after the length.
  geometry.unit = grid.length_unit == "meters"        ? "m"
                  : grid.length_unit == "feet"        ? "ft"
                  : grid.length_unit == "centimeters" ? "cm"
                                                      : "length units";
  geometry.placement = place_grid(grid, origin);
  return geometry;
}

std::optional<PlanGeometry> plans_geometry(const ModelState& model, const ModelGrid* grid,
                                           const std::optional<std::pair<double, double>>& origin) {
  // This check comes first because cell_geometry needs at least one row and one column.
  if (model.node_table.empty() || model.row_count < 1 || model.column_count < 1) {
    return std::nullopt;
  }
  // Without a grid the origin has no effect, as unit cells have no place in the model's
  // coordinates.
  return grid != nullptr ? model_geometry(*grid, origin)
                         : cell_geometry(model.row_count, model.column_count);
}

} // namespace tubnet
