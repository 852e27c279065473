/*
 * Compares each node from plane 2 on with the node of the same cell one plane before, using the
 * numbers and layers that number_nodes has stored.
 */
#include "network/check_plane_layers.h"

#include "model/input_inconsistency.h"
#include "model/plane_of_node.h"

namespace tubnet {

void check_plane_layers(const ModelState& model) {
  const PlaneOfNode plane_of(model);
  for (std::int32_t p = 2; p <= model.plane_count; ++p) {
    // In the order of their cells.
    for (std::int32_t b = plane_of.first_node(p); b < plane_of.end_node(p); ++b) {
      const NodeRow& node = model.node_table[static_cast<std::size_t>(b)];
      const std::int32_t a = model.node_grid(node[MR], node[MC], p - 1);
      // Below 1 there is no node to compare; nodes in planes 1 and 3 alone pass.
      if (a >= 1 && model.node_table[static_cast<std::size_t>(a)][ML] == node[ML]) {
        raise_input_inconsistency("TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL", LAYOUT_CELL,
                                  node[MR], node[MC], p);
      }
    }
  }
}

} // namespace tubnet
