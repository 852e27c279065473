/*
 * Finds the plane of a node by binary search among the first node numbers of the planes.
 */
#include "view/network_picture.h"

#include <algorithm>

namespace tubnet {

PlaneOfNode::PlaneOfNode(const ModelState& model) {
  // The node grid exists once the reader has created the model's grids.
  for (std::int32_t p = 1; p <= model.plane_count + 1; ++p) {
    m_first.push_back(model.node_grid.nodes_before_plane(p) + 1);
  }
}

std::int32_t PlaneOfNode::operator()(std::int32_t node) const {
  // With first nodes 1, 6, 6, 10, node 6 gives plane 3, passing over the empty plane 2, and node
  // 10 gives 0.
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
