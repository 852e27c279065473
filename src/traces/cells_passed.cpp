#include "traces/cells_passed.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tubnet {

namespace {

// The cell of `axis` at `distance` for a line that moves along it in
// `direction`: on an edge, the cell the line goes on into.
std::int32_t cell_along(const GridAxis& axis, double distance, double direction,
                        double tolerance) {
  const std::int32_t cell =
      axis.cell_at(direction < 0.0 ? distance - 2.0 * tolerance : distance, tolerance);
  return std::clamp(cell, std::int32_t{1}, axis.count());
}

// Adds a cell to the chain: a stretch of the last cell goes on; a cell that
// touches the last only at a corner gets the cell beside it in between.
void add_cell(CellChain& chain, std::int32_t row, std::int32_t column, double begin,
              double end) {
  if (!chain.cells.empty()) {
    PassedCell& last = chain.cells.back();
    if (last.row == row && last.column == column) {
      last.end = std::max(last.end, end);
      return;
    }
    if (std::abs(last.row - row) == 1 && std::abs(last.column - column) == 1) {
      chain.cells.push_back(PassedCell{last.row, column, last.end, last.end});
    }
  }
  chain.cells.push_back(PassedCell{row, column, begin, end});
}

// The part of the segment from `a` to `b` inside the grid, as the
// parameters [t0, t1] of a + t (b - a); false when none.
bool clip(double e0, double s0, double de, double ds, double width, double height, double& t0,
          double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  const double p[4] = {-de, de, -ds, ds};
  const double q[4] = {e0, width - e0, s0, height - s0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) {
        return false;
      }
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

} // namespace

CellChain cells_passed(const std::vector<std::pair<double, double>>& points,
                       const GridAxis& columns, const GridAxis& rows, double tolerance) {
  CellChain chain;
  const double width = columns.length();
  const double height = rows.length();
  // Points on the grid's outer edge, as a line snapped to it has them, are
  // inside.
  const auto widened = [&](double value, double size) {
    return value < 0.0 && value > -tolerance ? 0.0
           : value > size && value < size + tolerance ? size
                                                      : value;
  };
  double along = 0.0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const double e0 = widened(points[i].first, width);
    const double s0 = widened(points[i].second, height);
    const double e1 = widened(points[i + 1].first, width);
    const double s1 = widened(points[i + 1].second, height);
    const double de = e1 - e0;
    const double ds = s1 - s0;
    const double length = std::hypot(de, ds);
    const double start = along;
    along += length;
    double t0 = 0.0;
    double t1 = 1.0;
    if (!clip(e0, s0, de, ds, width, height, t0, t1)) {
      chain.cut = true;
      continue;
    }
    if ((t0 > 0.0 || t1 < 1.0) && (t1 - t0) * length < length - tolerance) {
      chain.cut = true;
    }
    const auto at = [&](double t) { return start + t * length; };
    std::int32_t column = cell_along(columns, e0 + t0 * de, de, tolerance);
    std::int32_t row = cell_along(rows, s0 + t0 * ds, ds, tolerance);
    if (length <= tolerance) {
      add_cell(chain, row, column, at(t0), at(t1));
      continue;
    }
    // Along the segment from edge to edge, the nearer edge first.
    const double t_tolerance = tolerance / length;
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    double t = t0;
    for (;;) {
      const double te = de > 0.0   ? (columns.edge(column) - e0) / de
                        : de < 0.0 ? (columns.edge(column - 1) - e0) / de
                                   : NEVER;
      const double ts = ds > 0.0   ? (rows.edge(row) - s0) / ds
                        : ds < 0.0 ? (rows.edge(row - 1) - s0) / ds
                                   : NEVER;
      const double next = std::min(te, ts);
      if (next >= t1 - t_tolerance) {
        add_cell(chain, row, column, at(t), at(t1));
        break;
      }
      add_cell(chain, row, column, at(t), at(next));
      const std::int32_t step_column = column + (de > 0.0 ? 1 : -1);
      const std::int32_t step_row = row + (ds > 0.0 ? 1 : -1);
      if (std::abs(te - ts) <= t_tolerance) {
        // Through the corner: the cell beside it along the columns first.
        column = step_column;
        add_cell(chain, row, column, at(next), at(next));
        row = step_row;
      } else if (te < ts) {
        column = step_column;
      } else {
        row = step_row;
      }
      if (column < 1 || column > columns.count() || row < 1 || row > rows.count()) {
        break; // out at the grid's edge, a rounding before the clipped end
      }
      t = next;
    }
  }
  chain.length = along;
  return chain;
}

} // namespace tubnet
