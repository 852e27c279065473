#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace tubnet {

// Joins every pair of nodes that share a cell edge within a node plane by one
// tube and lists each node's neighbours in the order above, right, below,
// left. Starts the tube numbering: `tube_counter` and tube_count end at the
// number of the last tube made.
void link_in_plane_neighbours(ModelState& model, std::int32_t& tube_counter);

} // namespace tubnet
