#pragma once

#include "model/model_state.h"

namespace tubnet {

// The stages after the input, in order: nodes and layers, the layer check
// across planes, in-plane tubes, plane links and the tube back-fill. Throws
// InputInconsistency at the first inconsistency it meets.
void build_network(ModelState& model);

} // namespace tubnet
