#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/byte_source.h"

namespace tubnet {

// A node's row of a result block: the conduit head, the head of the model
// cell it lies in (the matrix head) and the exchange between the two, each as
// the listing gives it and as a number.
struct NodeResult {
  std::string head_text;
  std::string matrix_head_text;
  std::string exchange_text;
  double head = 0.0;
  double matrix_head = 0.0;
  double exchange = 0.0;
  bool fixed = false; // the listing marks the head FIX
};

// A tube's row: its two nodes in CFP's order (the flow runs from `begin` to
// `end` when positive), the regime, the flow and the Reynolds number.
struct TubeResult {
  std::int32_t begin = 0;
  std::int32_t end = 0;
  bool turbulent = false;
  std::string flow_text;
  std::string reynolds_text;
  double flow = 0.0;
  double reynolds = 0.0;
};

// A stress period and time step.
using ModelStep = std::pair<std::int32_t, std::int32_t>;

// What the conduit-flow process of a model reported for one time step.
struct CfpResults {
  std::string listing;     // the listing file as messages name it
  std::string length_unit; // as the listing names it, e.g. "METERS"; empty when not named
  std::string time_unit;   // e.g. "DAYS"
  ModelStep step;
  std::vector<NodeResult> nodes; // node n at n - 1
  std::vector<TubeResult> tubes; // tube t at t - 1
  // The budget discrepancies of the step, in percent, as the listing gives
  // them: of the whole model's flow (when the listing holds its budget for
  // this step) and of the conduits' own budget.
  std::optional<std::string> model_discrepancy;
  std::optional<std::string> conduit_discrepancy;
  std::vector<ModelStep> steps; // every step the listing holds, in order
};

// Reads the result blocks of the CFP of a model's listing file in one pass,
// keeping only the block of `step` (the last when nullopt) with its budget
// discrepancies. Lines between blocks, such as the solver's regime
// switches, are passed over. Throws Failure naming the file and line for a
// block whose rows are not numbered 1, 2, 3 ... or hold no number where one
// belongs, for a listing without any block, and for a step it does not hold
// (naming the steps it does).
CfpResults read_cfp_results(const std::string& name, ByteSource& source,
                            const std::optional<ModelStep>& step);

} // namespace tubnet
