#include "view/plan_geometry.h"

#include <algorithm>

namespace tubnet {

namespace {

double extreme_step(const std::vector<double>& edges, bool smallest) {
  double found = edges[1] - edges[0];
  for (std::size_t i = 1; i + 1 < edges.size(); ++i) {
    const double step = edges[i + 1] - edges[i];
    found = smallest ? std::min(found, step) : std::max(found, step);
  }
  return found;
}

} // namespace

double PlanGeometry::smallest_cell() const {
  return std::min(extreme_step(column_edges, true), extreme_step(row_edges, true));
}

double PlanGeometry::largest_cell() const {
  return std::max(extreme_step(column_edges, false), extreme_step(row_edges, false));
}

PlanGeometry cell_geometry(std::int32_t rows, std::int32_t columns) {
  PlanGeometry geometry;
  for (std::int32_t j = 0; j <= columns; ++j) {
    geometry.column_edges.push_back(j);
  }
  for (std::int32_t i = 0; i <= rows; ++i) {
    geometry.row_edges.push_back(i);
  }
  return geometry;
}

PlanGeometry model_geometry(const ModelGrid& grid) {
  PlanGeometry geometry;
  geometry.column_edges = cell_edges(grid.column_widths, grid.column_count);
  geometry.row_edges = cell_edges(grid.row_heights, grid.row_count);
  geometry.in_model_units = true;
  geometry.unit = grid.length_unit == "meters"        ? "m"
                  : grid.length_unit == "feet"        ? "ft"
                  : grid.length_unit == "centimeters" ? "cm"
                                                      : "length units";
  geometry.placement = place_grid(grid);
  return geometry;
}

std::optional<PlanGeometry> plans_geometry(const ModelState& model, const ModelGrid* grid) {
  if (model.node_table.empty() || model.row_count < 1 || model.column_count < 1) {
    return std::nullopt;
  }
  return grid != nullptr ? model_geometry(*grid)
                         : cell_geometry(model.row_count, model.column_count);
}

} // namespace tubnet
