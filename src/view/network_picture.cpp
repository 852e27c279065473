#include "view/network_picture.h"

#include <algorithm>
#include <span>

namespace tubnet {

PlaneOfNode::PlaneOfNode(const ModelState& model) {
  // The node grid exists once the reader has created the model's grids.
  std::int32_t next = 1;
  m_first.push_back(next);
  const std::span<const std::int32_t> cells = model.node_grid.cells_from(1);
  const std::size_t per_plane =
      cells.size() / static_cast<std::size_t>(std::max(model.plane_count, 1));
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    const auto plane =
        cells.subspan(static_cast<std::size_t>(p - 1) * per_plane, cells.empty() ? 0 : per_plane);
    next += static_cast<std::int32_t>(
        std::count_if(plane.begin(), plane.end(), [](std::int32_t node) { return node > 0; }));
    m_first.push_back(next);
  }
}

std::int32_t PlaneOfNode::operator()(std::int32_t node) const {
  const auto after = std::upper_bound(m_first.begin(), m_first.end(), node);
  if (node < 1 || after == m_first.end()) {
    return 0;
  }
  return static_cast<std::int32_t>(after - m_first.begin());
}

std::int32_t PlaneOfNode::first_node(std::int32_t plane) const {
  const auto index = static_cast<std::size_t>(
      std::clamp<std::int32_t>(plane - 1, 0, static_cast<std::int32_t>(m_first.size()) - 1));
  return m_first[index];
}

} // namespace tubnet
