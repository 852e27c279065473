#pragma once

#include "model/model_state.h"

namespace tubnet {

// The stages after the input, in order: nodes and layers, the layer check
// across planes, in-plane tubes, plane links and the tube back-fill. Throws
// InputInconsistency at the first inconsistency it meets.
void build_network(ModelState& model);

// The network as far as the input describes it, for a picture of an
// inconsistent input: every node (one outside the layers keeps
// LAYER_OUTSIDE), every in-plane tube and every link between marked nodes;
// no check, no inconsistency.
void build_network_for_drawing(ModelState& model);

} // namespace tubnet
