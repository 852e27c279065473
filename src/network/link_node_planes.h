#pragma once

#include <cstdint>

#include "model/model_state.h"

namespace tubnet {

// Joins the nodes of a cell marked in consecutive node planes by one tube,
// continuing the tube numbering and the neighbour columns. A marked cell of
// plane 2 or above without a marked partner in an adjacent plane, or a link
// whose cell holds no node in one of the two planes, throws InputInconsistency;
// with `stop_at_missing` false it is passed over, for a picture of the whole
// network.
void link_node_planes(ModelState& model, std::int32_t& tube_counter, bool stop_at_missing = true);

} // namespace tubnet
