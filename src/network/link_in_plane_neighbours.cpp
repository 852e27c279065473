#include "network/link_in_plane_neighbours.h"

#include <algorithm>
#include <utility>

#include "model/plane_of_node.h"

namespace tubnet {

void link_in_plane_neighbours(ModelState& model, std::int32_t& tube_counter) {
  tube_counter = 0;
  model.tube_count = 0;
  std::fill(model.tube_table.begin(), model.tube_table.end(), TubeRow{});

  const std::int32_t rows = model.row_count;
  const std::int32_t columns = model.column_count;
  // Nodes in the order of their cells, plane by plane: the order of their
  // numbers.
  const PlaneOfNode plane_of(model);
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    for (std::int32_t n = plane_of.first_node(p); n < plane_of.end_node(p); ++n) {
      NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
      const std::int32_t i = node[MR];
      const std::int32_t j = node[MC];
      const std::pair<std::int32_t, std::int32_t> positions[] = {
          {i - 1, j}, {i, j + 1}, {i + 1, j}, {i, j - 1}};
      std::size_t next_column = NB1;
      for (const auto& [r, c] : positions) {
        if (r < 1 || r > rows || c < 1 || c > columns) {
          continue;
        }
        const std::int32_t m = model.node_grid(r, c, p);
        if (m < 1) {
          continue;
        }
        node[next_column++] = m;
        // Within a plane nodes are numbered in visiting order, so a tube
        // (begin n, end m) exists exactly when m came first: m < n. That is
        // what a search of tube_table for such a row would find.
        if (m > n) {
          ++tube_counter;
          model.make_room_for_tube(tube_counter);
          model.tube_table[static_cast<std::size_t>(tube_counter)] = {tube_counter, m, n};
          model.tube_count = tube_counter;
        }
      }
    }
  }
}

} // namespace tubnet
