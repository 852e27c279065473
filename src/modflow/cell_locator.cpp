#include "modflow/cell_locator.h"

#include <algorithm>
#include <cmath>

#include "text/shortest_text.h"

namespace tubnet {

namespace {

// How far from an edge a point still counts as on it, relative to the size
// of the coordinates: far above the rounding of a sum of many widths or of
// a turn, far below any distance that a map means.
constexpr double EDGE_TOLERANCE = 1e-10;

// A computed coordinate without the last digits' rounding.
std::string coordinate_text(double value) {
  return significant_text(value, 12);
}

} // namespace

double edge_tolerance(const GridPlacement& placement, const GridAxis& columns,
                      const GridAxis& rows) {
  const double size = std::max({1.0, std::abs(placement.corner_x), std::abs(placement.corner_y),
                                columns.length(), rows.length()});
  return EDGE_TOLERANCE * size;
}

CellLocator::CellLocator(const ModelGrid& grid, const GridPlacement& placement)
    : m_placement(placement), m_columns(grid.column_widths, grid.column_count),
      m_rows(grid.row_heights, grid.row_count) {
  m_tolerance = edge_tolerance(placement, m_columns, m_rows);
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
  const std::pair<double, double> corners[] = {{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto [x, y] = m_placement.model_point(corners[i].first, corners[i].second);
    text += std::string(i == 0 ? " " : ", ") + "(" + coordinate_text(x) + ", " +
            coordinate_text(y) + ")";
  }
  return text;
}

} // namespace tubnet
