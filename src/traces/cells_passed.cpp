#include "traces/cells_passed.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tubnet {

namespace {

// The cell of `axis` at `distance` for a line that moves along it in
// `direction`: on an edge, the cell the line goes on into.
std::int32_t cell_along(const GridAxis& axis, double distance, double direction, double tolerance) {
  const std::int32_t cell =
      axis.cell_at(direction < 0.0 ? distance - 2.0 * tolerance : distance, tolerance);
  return std::clamp(cell, std::int32_t{1}, axis.count());
}

// The chain as it grows: the last cell is held until the next differs, as
// its stretch may go on.
class Chain {
public:
  Chain(ChainSummary& summary, const std::function<void(const PassedCell&)>& take)
      : m_summary(summary), m_take(take) {}

  // A stretch of the last cell goes on; a cell that touches the last only
  // at a corner gets the cell beside it in between.
  void add(std::int32_t row, std::int32_t column, double begin, double end) {
    if (m_held) {
      if (m_last.row == row && m_last.column == column) {
        m_last.end = std::max(m_last.end, end);
        return;
      }
      const bool corner = std::abs(m_last.row - row) == 1 && std::abs(m_last.column - column) == 1;
      hand_on();
      if (corner) {
        m_last = PassedCell{m_last.row, column, m_last.end, m_last.end};
        hand_on();
      }
    }
    m_last = PassedCell{row, column, begin, end};
    m_held = true;
  }
  void finish() {
    if (m_held) {
      hand_on();
      m_held = false;
    }
  }

private:
  void hand_on() {
    if (m_summary.cells == 0) {
      m_summary.first = m_last;
    }
    m_summary.last = m_last;
    ++m_summary.cells;
    m_take(m_last);
  }
  ChainSummary& m_summary;
  const std::function<void(const PassedCell&)>& m_take;
  PassedCell m_last;
  bool m_held = false;
};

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

ChainSummary cells_passed(const std::vector<std::pair<double, double>>& points,
                          const GridAxis& columns, const GridAxis& rows, double tolerance,
                          const std::function<void(const PassedCell&)>& take) {
  ChainSummary summary;
  Chain chain(summary, take);
  const double width = columns.length();
  const double height = rows.length();
  // Points on the grid's outer edge, as a line snapped to it has them, are
  // inside.
  const auto widened = [&](double value, double size) {
    return value < 0.0 && value > -tolerance          ? 0.0
           : value > size && value < size + tolerance ? size
                                                      : value;
  };
  double along = 0.0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    double e0 = widened(points[i].first, width);
    double s0 = widened(points[i].second, height);
    const double e1 = widened(points[i + 1].first, width);
    const double s1 = widened(points[i + 1].second, height);
    double de = e1 - e0;
    double ds = s1 - s0;
    const double length = std::hypot(de, ds);
    const double start = along;
    along += length;
    // A stretch that moves no more than the tolerance across the columns
    // (or the rows) runs along them, at the middle of its ends: its side of
    // an edge is that of a point on it, not the sign of a rounding.
    if (std::abs(de) <= tolerance && length > tolerance) {
      e0 += de / 2.0;
      de = 0.0;
    }
    if (std::abs(ds) <= tolerance && length > tolerance) {
      s0 += ds / 2.0;
      ds = 0.0;
    }
    double t0 = 0.0;
    double t1 = 1.0;
    if (!clip(e0, s0, de, ds, width, height, t0, t1)) {
      summary.cut = true;
      continue;
    }
    if ((t0 > 0.0 || t1 < 1.0) && (t1 - t0) * length < length - tolerance) {
      summary.cut = true;
    }
    const auto at = [&](double t) { return start + t * length; };
    std::int32_t column = cell_along(columns, e0 + t0 * de, de, tolerance);
    std::int32_t row = cell_along(rows, s0 + t0 * ds, ds, tolerance);
    if (length <= tolerance) {
      chain.add(row, column, at(t0), at(t1));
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
        chain.add(row, column, at(t), at(t1));
        break;
      }
      chain.add(row, column, at(t), at(next));
      const std::int32_t step_column = column + (de > 0.0 ? 1 : -1);
      const std::int32_t step_row = row + (ds > 0.0 ? 1 : -1);
      if (std::abs(te - ts) <= t_tolerance) {
        // Through the corner: the cell beside it along the columns first.
        column = step_column;
        chain.add(row, column, at(next), at(next));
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
  chain.finish();
  summary.length = along;
  return summary;
}

} // namespace tubnet
