#pragma once

#include <optional>
#include <string>

#include "model/model_state.h"
#include "results/cfp_results.h"

namespace tubnet {

// Whether `results` belong to the network of `model`: as many nodes and
// tubes; where the listing echoes the network it read, every node in the
// same cell and layer, with the same tubes to the same neighbours and at the
// same elevation; and each tube between the same two nodes (in either
// order). Throws Failure with what differs first, naming the listing.
//
// A node number too large for the listing's field (****) is taken from the
// network; where a tube's row hides both its nodes so, the flow is taken to
// run from the lower node number to the higher when positive, the order of
// every tube row that shows both, and `tubes_ordered_by_number` counts it.
// Each tube's flow along the network's order of its nodes is put in its
// flow_along_network.
void match_results(const ModelState& model, CfpResults& results,
                   std::int64_t& tubes_ordered_by_number);

} // namespace tubnet
