#include "network/fill_tube_columns.h"

namespace tubnet {

namespace {

// Puts `tube` into the tube column of `other` in `node`'s row, unless an
// earlier tube row joining the two has put its number there already.
void record_tube(NodeRow& node, std::int32_t other, std::int32_t tube) {
  for (std::size_t column = NB1; column < NB1 + NEIGHBOUR_COLUMNS && node[column] > 0; ++column) {
    if (node[column] == other && node[column + (TB1 - NB1)] == 0) {
      node[column + (TB1 - NB1)] = tube;
    }
  }
}

} // namespace

void fill_tube_columns(ModelState& model) {
  // One pass over the tubes in row order gives each neighbour column the first
  // matching row, as a search from the top for every neighbour would.
  const auto in_range = [&](std::int32_t node) { return node >= 1 && node <= model.node_count; };
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const std::int32_t begin = tube[1];
    const std::int32_t end = tube[2];
    if (!in_range(begin) || !in_range(end)) {
      continue;
    }
    record_tube(model.node_table[static_cast<std::size_t>(end)], begin, tube[0]);
    if (begin != end) {
      record_tube(model.node_table[static_cast<std::size_t>(begin)], end, tube[0]);
    }
  }
}

} // namespace tubnet
