#include "network/check_plane_layers.h"

#include "model/input_inconsistency.h"

namespace tubnet {

void check_plane_layers(const ModelState& model) {
  for (std::int32_t p = 2; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      model.node_grid.for_each_node(i, p, [&](std::int32_t j, std::int32_t b) {
        const std::int32_t a = model.node_grid(i, j, p - 1);
        if (a >= 1 && model.node_table[static_cast<std::size_t>(a)][ML] ==
                          model.node_table[static_cast<std::size_t>(b)][ML]) {
          raise_input_inconsistency("TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL",
                                    LAYOUT_CELL, i, j, p);
        }
      });
    }
  }
}

} // namespace tubnet
