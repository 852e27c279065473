#include "modflow/grid_axis.h"

#include <algorithm>
#include <cmath>

namespace tubnet {

GridAxis::GridAxis(const ModelArray& widths, std::int32_t count)
    : m_constant(widths.constant()), m_width(m_constant ? widths[0] : 0.0),
      m_smallest_width(m_width), m_count(count) {
  if (!m_constant) {
    m_edges = cell_edges(widths, count);
    m_smallest_width = count > 0 ? m_edges[1] - m_edges[0] : 0.0;
    for (std::size_t i = 1; i < m_edges.size(); ++i) {
      m_smallest_width = std::min(m_smallest_width, m_edges[i] - m_edges[i - 1]);
    }
  }
}

std::int32_t GridAxis::cell_at(double distance, double tolerance) const {
  // Nudged by the tolerance, a point on an edge lies beyond it, in the cell
  // with the higher number.
  const double nudged = distance + tolerance;
  if (nudged < 0.0) {
    return 0;
  }
  std::int32_t cell = m_count + 1;
  if (m_constant) {
    const double cells = std::floor(nudged / m_width);
    if (cells < m_count) {
      cell = static_cast<std::int32_t>(cells) + 1;
    }
  } else {
    // The first far edge beyond the point ends the cell it lies in.
    const auto above = std::upper_bound(m_edges.begin() + 1, m_edges.end(), nudged);
    cell = static_cast<std::int32_t>(above - m_edges.begin());
  }
  if (cell <= m_count) {
    return cell;
  }
  return distance <= length() + tolerance ? m_count : 0; // the far edge
}

} // namespace tubnet
