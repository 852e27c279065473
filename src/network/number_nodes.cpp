/*
 * Turns the stored plane elevations into numbered nodes in two passes over the same stretches: the
 * first counts the cells that hold a node so that the tables are sized once, the second adds the
 * nodes and fills their rows. The layer of each node comes from find_layer, which searches the
 * surfaces of its cell.
 */
#include "network/number_nodes.h"

#include <algorithm>

#include "model/input_inconsistency.h"

namespace tubnet {

std::int32_t find_layer(const ModelState& model, std::int32_t row, std::int32_t column,
                        float elevation) {
  const auto surface = [&](std::int32_t k) { return model.layer_surfaces(row, column, k); };
  // Both limits belong to the layers: an elevation equal to the top or bottom surface is inside.
  if (elevation > surface(1) || elevation < surface(model.layer_count + 1)) {
    return LAYER_OUTSIDE;
  }
  std::int32_t k = model.layer_count;
  // Climbs from the lowest layer, surface(k) being the top of layer k. The test above keeps k from
  // falling below 1. With surfaces 10, 5 and 0, elevation 7 gives layer 1 and elevation 5 gives
  // layer 2.
  while (elevation > surface(k)) {
    --k;
  }
  return k;
}

void number_nodes(ModelState& model, bool stop_at_outside) {
  // The tables get room for every node at once: one allocation, rather than
  // a doubling that copies them and takes ever more fresh memory in use.
  std::int64_t node_total = 0;
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      const std::uint32_t* const kept = model.plane_elevations.row(i, p);
      model.plane_elevations.for_each_stretch(
          i, p, [&](std::int32_t first, std::int32_t end, bool in_use) {
            if (in_use) {
              // Columns count from 1 but the array from 0, and end is exclusive: first 3 and end 6
              // cover kept[2] to kept[4].
              node_total +=
                  std::count_if(kept + first - 1, kept + end - 1, PlaneElevations::holds_node);
            }
          });
    }
  }
  // A grid holds fewer than 2^31 bytes, so the count fits.
  model.make_room_for_node(static_cast<std::int32_t>(node_total));
  std::int32_t n = 0;
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      const std::uint32_t* const kept = model.plane_elevations.row(i, p);
      model.plane_elevations.for_each_stretch(
          i, p, [&](std::int32_t first, std::int32_t end, bool in_use) {
            if (!in_use) {
              return;
            }
            for (std::int32_t j = first; j < end; ++j) {
              if (!PlaneElevations::holds_node(kept[j - 1])) {
                continue;
              }
              const float elevation = PlaneElevations::elevation_of(kept[j - 1]);
              n = model.node_grid.add_node(i, j, p);
              NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
              node[NO] = n;
              node[MC] = j;
              node[MR] = i;
              model.node_elevations[static_cast<std::size_t>(n)] = {static_cast<float>(n),
                                                                    elevation};
              node[ML] = find_layer(model, i, j, elevation);
              if (node[ML] == LAYER_OUTSIDE && stop_at_outside) {
                // Set before the throw, since the assignment after the loops is then not reached.
                model.node_count = n;
                raise_input_inconsistency("NODE HEIGHT NOT WITHIN LAYERS, CHECK ", LAYOUT_NODE, n,
                                          0, 0);
              }
            }
          });
    }
  }
  model.node_count = n;
}

} // namespace tubnet
