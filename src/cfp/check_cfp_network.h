#pragma once

#include <optional>
#include <string>

#include "model/model_state.h"

namespace tubnet {

// The checks that CFP's reader makes of a network, made before the file is
// written so that the modeller hears of a problem here rather than from a
// stopped model run: at least one node; at most one node in a model cell (row, column, layer);
// every tube listed in the tube columns of exactly its two nodes, each naming
// the other as its neighbour there; every node's elevation between the top
// and the bottom of its layer. And one check that CFP's reader does not make
// but its solver needs: every node has a tube. Throws Failure with the first
// problem found: "tubnet-cfp: ...".
void check_cfp_network(const ModelState& model);

} // namespace tubnet
