#include "modflow/cell_locator.h"

#include <algorithm>
#include <cmath>

#include "text/failure.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// How far from an edge a point still counts as on it, relative to the size
// of the grid: far above the rounding of a sum of many widths or of a turn,
// far below any distance that a map means.
constexpr double EDGE_TOLERANCE = 1e-10;
// And relative to the coordinates of its corner, which are rounded as they
// are read, and so are points near them: far above that rounding (about
// 1e-16 of them), so that a grid far from 0 keeps its cells apart.
constexpr double CORNER_ROUNDING = 1e-14;
// The largest tolerance a grid's smallest cell takes.
constexpr double LARGEST_SHARE_OF_A_CELL = 1e-3;

// A computed coordinate without the last digits' rounding.
std::string coordinate_text(double value) {
  return significant_text(value, 12);
}

} // namespace

std::string length_text(const ModelGrid& grid, double length) {
  const std::string unit = grid.length_unit == "meters"        ? " m"
                           : grid.length_unit == "feet"        ? " ft"
                           : grid.length_unit == "centimeters" ? " cm"
                                                               : "";
  return significant_text(length, 6) + unit;
}

double edge_tolerance(const ModelGrid& grid, const GridPlacement& placement,
                      const GridAxis& columns, const GridAxis& rows) {
  const double of_grid = EDGE_TOLERANCE * std::max({1.0, columns.length(), rows.length()});
  const double of_corner =
      CORNER_ROUNDING * std::max(std::abs(placement.corner_x), std::abs(placement.corner_y));
  // Only the corner's distance from 0 can make the rounding too coarse for
  // the cells: the grid's own size never did.
  const double smallest = std::min(columns.smallest_width(), rows.smallest_width());
  if (of_corner > of_grid && !(of_corner <= LARGEST_SHARE_OF_A_CELL * smallest)) {
    throw Failure(grid.dis_name + ": the grid's corner at x " +
                  coordinate_text(placement.corner_x) + ", y " +
                  coordinate_text(placement.corner_y) +
                  " lies so far from 0 that coordinates there keep too few digits for its "
                  "smallest cell, " +
                  length_text(grid, smallest) +
                  " wide; give the grid and the lines coordinates from a nearer origin");
  }
  return std::max(of_grid, of_corner);
}

CellLocator::CellLocator(const ModelGrid& grid, const GridPlacement& placement)
    : m_placement(placement), m_columns(grid.column_widths, grid.column_count),
      m_rows(grid.row_heights, grid.row_count) {
  m_tolerance = edge_tolerance(grid, placement, m_columns, m_rows);
}

std::optional<CellIndex> CellLocator::cell_at(double x, double y) const {
  const auto [east, south] = m_placement.grid_point(x, y);
  const CellIndex cell{m_rows.cell_at(south, m_tolerance), m_columns.cell_at(east, m_tolerance)};
  if (cell.row < 1 || cell.column < 1) {
    return std::nullopt;
  }
  return cell;
}

std::string CellLocator::extent_text() const {
  const double width = m_columns.length();
  const double height = m_rows.length();
  if (m_placement.rotation == 0.0) {
    return "x " + coordinate_text(m_placement.corner_x) + " to " +
           coordinate_text(m_placement.corner_x + width) + ", y " +
           coordinate_text(m_placement.corner_y - height) + " to " +
           coordinate_text(m_placement.corner_y);
  }
  std::string text = "corners at";
  const std::pair<double, double> corners[] = {
      {0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto [x, y] = m_placement.model_point(corners[i].first, corners[i].second);
    text += std::string(i == 0 ? " " : ", ") + "(" + coordinate_text(x) + ", " +
            coordinate_text(y) + ")";
  }
  return text;
}

} // namespace tubnet
