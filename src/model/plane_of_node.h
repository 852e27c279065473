#pragma once

#include <cstdint>
#include <vector>

#include "model/model_state.h"

namespace tubnet {

// Which plane each node of a numbered network lies in. Nodes are numbered
// plane by plane, so each plane holds one run of node numbers.
class PlaneOfNode {
public:
  explicit PlaneOfNode(const ModelState& model);

  // The plane of node `node`, 1 to plane_count; 0 for a number outside every run.
  std::int32_t operator()(std::int32_t node) const;
  // The first node number of plane `plane`, and one past its last; equal for
  // a plane without nodes.
  std::int32_t first_node(std::int32_t plane) const;
  std::int32_t end_node(std::int32_t plane) const { return first_node(plane + 1); }

private:
  // m_first[p - 1]: first node of plane p; one more at the end. Empty when
  // there is no node.
  std::vector<std::int32_t> m_first;
};

} // namespace tubnet
