#pragma once

#include <cstdint>
#include <vector>

#include "modflow/model_grid.h"

namespace tubnet {

// The cells of the model's grid along one axis, of their widths: columns
// along DELR, rows along DELC. Their edges are summed once (or are multiples
// of one width), so that finding the cell of a distance is a search.
class GridAxis {
public:
  GridAxis(const ModelArray& widths, std::int32_t count);

  std::int32_t count() const { return m_count; }
  // Edge `index`, 0 to count(), as a distance from the first.
  double edge(std::int32_t index) const {
    return m_constant ? m_width * index : m_edges[static_cast<std::size_t>(index)];
  }
  double length() const { return edge(m_count); }
  double smallest_width() const { return m_smallest_width; }

  // The cell, from 1, at `distance` from the first edge: a distance within
  // `tolerance` of an edge counts as on it and goes to the cell with the
  // higher number, the far edge to the last cell; 0 outside.
  std::int32_t cell_at(double distance, double tolerance) const;

private:
  bool m_constant;
  double m_width; // of every cell, when they are all alike
  double m_smallest_width;
  std::int32_t m_count;
  std::vector<double> m_edges; // when the widths differ
};

} // namespace tubnet
