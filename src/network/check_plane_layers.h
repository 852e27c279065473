#pragma once

#include "model/model_state.h"

namespace tubnet {

// Throws InputInconsistency for the first cell, in the order plane pair, row,
// column, where consecutive node planes put their nodes into one layer.
void check_plane_layers(const ModelState& model);

} // namespace tubnet
