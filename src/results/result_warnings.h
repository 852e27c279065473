#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"
#include "results/cfp_results.h"

namespace tubnet {

// What the drawn step of a model's results shows to be wrong, a line each,
// for the console and the page: a budget discrepancy beyond 1 % (of the
// model's flow or the conduits' own), and nodes whose conduit head lies
// below their elevation, where CFP's pipes, which it takes as full of
// water, would run dry (conduits above the water table gave a trial run a
// discrepancy of 77 %, drawn without a word).
std::vector<std::string> result_warnings(const CfpResults& results, const ModelState& model);

} // namespace tubnet
