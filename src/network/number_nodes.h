#pragma once

#include "model/model_state.h"

namespace tubnet {

// Numbers every cell of every node plane that holds an elevation, in the
// order plane, row, column; records its row, column, elevation and layer. A
// node outside the layer surfaces of its cell throws InputInconsistency, with
// node_count counting the nodes numbered so far, that node the last of them;
// with `stop_at_outside` false such a node keeps LAYER_OUTSIDE and the
// numbering goes on, for a picture of the whole network.
void number_nodes(ModelState& model, bool stop_at_outside = true);

// The layer of elevation `elevation` at cell (row, column): the lowest layer
// whose top surface lies at or above it, or LAYER_OUTSIDE when it lies above
// the top surface or below the bottom surface.
std::int32_t find_layer(const ModelState& model, std::int32_t row, std::int32_t column,
                        float elevation);

} // namespace tubnet
