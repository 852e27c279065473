#include "model/plane_of_node.h"

#include <algorithm>

namespace tubnet {

PlaneOfNode::PlaneOfNode(const ModelState& model) {
  // Nodes are numbered only once every plane is read, so a model with nodes
  // has as many planes as its input holds; the count declared alone, as an
  // input that stops before its planes has it, costs nothing here.
  if (model.node_count < 1) {
    return;
  }
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    m_first.push_back(model.node_grid.nodes_before_plane(p) + 1);
  }
  m_first.push_back(model.node_count + 1);
}

std::int32_t PlaneOfNode::operator()(std::int32_t node) const {
  const auto after = std::upper_bound(m_first.begin(), m_first.end(), node);
  if (node < 1 || after == m_first.end() || after == m_first.begin()) {
    return 0;
  }
  return static_cast<std::int32_t>(after - m_first.begin());
}

std::int32_t PlaneOfNode::first_node(std::int32_t plane) const {
  if (m_first.empty()) {
    return 1; // every plane empty
  }
  const auto index = static_cast<std::size_t>(
      std::clamp<std::int32_t>(plane - 1, 0, static_cast<std::int32_t>(m_first.size()) - 1));
  return m_first[index];
}

} // namespace tubnet
