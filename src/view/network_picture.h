#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_state.h"

namespace tubnet {

// What the pictures of a network need beyond the model: which plane each node
// lies in. Nodes are numbered plane by plane, so each plane holds one run of
// node numbers.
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

// The centre of the cell of index `index` (row or column, from 1) in cells
// from the grid's edge: index - 0.5, as a text.
std::string centre(std::int32_t index);

// The colour of the nodes of `layer`: ten colours that stay apart for most
// eyes, repeated beyond ten layers; black for a node outside the layers.
const char* layer_colour(std::int32_t layer);
inline constexpr std::int32_t LAYER_COLOUR_COUNT = 10;

} // namespace tubnet
