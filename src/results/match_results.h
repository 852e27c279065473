#pragma once

#include <optional>
#include <string>

#include "model/model_state.h"
#include "results/cfp_results.h"

namespace tubnet {

// Whether `results` belong to the network of `model`: as many nodes and
// tubes, and each tube between the same two nodes (in either order). Returns
// what differs first, naming the listing.
std::optional<std::string> results_mismatch(const ModelState& model, const CfpResults& results);

// The flow of tube `tube` along the network's own order of its nodes (begin
// to end), from the listing's, which runs from CFP's first node to its second.
double flow_along_tube(const ModelState& model, const CfpResults& results, std::int32_t tube);

} // namespace tubnet
