#include "network/check_plane_layers.h"

#include "model/input_inconsistency.h"

namespace tubnet {

void check_plane_layers(const ModelState& model) {
  for (std::int32_t p = 2; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      const std::int32_t* const lower = model.node_grid.row(i, p - 1);
      const std::int32_t* const upper = model.node_grid.row(i, p);
      for (std::int32_t j = 1; j <= model.column_count; ++j) {
        const std::int32_t a = lower[j - 1];
        const std::int32_t b = upper[j - 1];
        if (a >= 1 && b >= 1 &&
            model.node_table[static_cast<std::size_t>(a)][ML] ==
                model.node_table[static_cast<std::size_t>(b)][ML]) {
          raise_input_inconsistency("TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL",
                                    LAYOUT_CELL, i, j, p);
        }
      }
    }
  }
}

} // namespace tubnet
