/*
 * Runs the network stages over one shared ModelState; each stage reads tables that earlier ones
 * filled, so their order is fixed.
 */
#include "network/build_network.h"

#include "network/check_plane_layers.h"
#include "network/fill_tube_columns.h"
#include "network/link_in_plane_neighbours.h"
#include "network/link_node_planes.h"
#include "network/number_nodes.h"

namespace tubnet {

namespace {

// The stages in order; with `checked` false, without a check.
void run_network_stages(ModelState& model, bool checked) {
  number_nodes(model, checked);
  if (checked && model.plane_count >= 2) {
    check_plane_layers(model);
  }
  // Passed by reference to both linking stages, so plane links continue the in-plane numbering.
  std::int32_t tube_counter = 0;
  link_in_plane_neighbours(model, tube_counter);
  if (model.plane_count >= 2) {
    link_node_planes(model, tube_counter, checked);
  }
  // Last, because it needs the finished tubes and neighbour columns.
  fill_tube_columns(model);
}

} // namespace

void build_network(ModelState& model) {
  run_network_stages(model, true);
}

void build_network_for_drawing(ModelState& model) {
  run_network_stages(model, false);
}

} // namespace tubnet
