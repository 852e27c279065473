#include "network/link_node_planes.h"

#include <stdexcept>

#include "model/input_inconsistency.h"

namespace tubnet {

namespace {

constexpr const char* MISSING_CONNECTION = "MISSING NODE PLANE CONNECTION, CHECK CELL";

void add_neighbour(NodeRow& node, std::int32_t neighbour) {
  for (std::size_t column = NB1; column < NB1 + NEIGHBOUR_COLUMNS; ++column) {
    if (node[column] == 0) {
      node[column] = neighbour;
      return;
    }
  }
  // Four in-plane neighbours and two plane links always fit.
  throw std::logic_error("a node has more than six neighbours");
}

// The tube that a mark in cell (i, j) of plane p asks for, to plane p - 1.
void link_cell(ModelState& model, std::int32_t& tube_counter, bool stop_at_missing, std::int32_t i,
               std::int32_t j, std::int32_t p) {
  if (!model.connection_marks(i, j, p)) {
    return;
  }
  if (!model.connection_marks(i, j, p - 1)) {
    if (stop_at_missing && (p == model.plane_count || !model.connection_marks(i, j, p + 1))) {
      raise_input_inconsistency(MISSING_CONNECTION, LAYOUT_CELL, i, j, p);
    }
    return; // linked to plane p + 1 when that plane is visited
  }
  const std::int32_t a = model.node_grid(i, j, p - 1);
  const std::int32_t b = model.node_grid(i, j, p);
  if (a < 1 || b < 1) {
    // A mark on a cell without a node: a tube to node 0 would corrupt the tables.
    if (!stop_at_missing) {
      return;
    }
    raise_input_inconsistency(MISSING_CONNECTION, LAYOUT_CELL, i, j, p);
  }
  ++tube_counter;
  model.make_room_for_tube(tube_counter);
  model.tube_table[static_cast<std::size_t>(tube_counter)] = {tube_counter, a, b};
  model.tube_count = tube_counter;
  add_neighbour(model.node_table[static_cast<std::size_t>(a)], b);
  add_neighbour(model.node_table[static_cast<std::size_t>(b)], a);
}

} // namespace

void link_node_planes(ModelState& model, std::int32_t& tube_counter, bool stop_at_missing) {
  for (std::int32_t p = 2; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      // A mark puts its stretch in use: the others hold none.
      model.plane_elevations.for_each_stretch(
          i, p, [&](std::int32_t first, std::int32_t end, bool in_use) {
            for (std::int32_t j = first; in_use && j < end; ++j) {
              link_cell(model, tube_counter, stop_at_missing, i, j, p);
            }
          });
    }
  }
}

} // namespace tubnet
