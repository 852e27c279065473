#include "network/build_network.h"

#include "network/check_plane_layers.h"
#include "network/fill_tube_columns.h"
#include "network/link_in_plane_neighbours.h"
#include "network/link_node_planes.h"
#include "network/number_nodes.h"

namespace tubnet {

void build_network(ModelState& model) {
  number_nodes(model);
  if (model.plane_count >= 2) {
    check_plane_layers(model);
  }
  std::int32_t tube_counter = 0;
  link_in_plane_neighbours(model, tube_counter);
  if (model.plane_count >= 2) {
    link_node_planes(model, tube_counter);
  }
  fill_tube_columns(model);
}

void build_network_for_drawing(ModelState& model) {
  number_nodes(model, false);
  std::int32_t tube_counter = 0;
  link_in_plane_neighbours(model, tube_counter);
  if (model.plane_count >= 2) {
    link_node_planes(model, tube_counter, false);
  }
  fill_tube_columns(model);
}

} // namespace tubnet
