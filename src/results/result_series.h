#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tubnet {

// A stress period and time step.
using ModelStep = std::pair<std::int32_t, std::int32_t>;

// What one time step of the listing gives for the series, as the listing
// writes it.
struct SeriesStep {
  ModelStep step;
  // TOTAL TIME of the step's time summary, in the model's time unit; empty
  // where no summary follows the block.
  std::string total_time;
  // The flow through each fixed head (QFIX; negative as water leaves the
  // network), by node number, in the order of the nodes.
  std::vector<std::pair<std::int32_t, std::string>> fixed_flows;
  std::vector<std::string> heads; // the conduit head of each node asked for, in that order
};

// The results of every time step of a run, for the nodes that matter over
// time: the fixed heads (a spring's discharge) and the nodes asked for.
struct ResultSeries {
  std::vector<std::int32_t> head_nodes; // the nodes asked for
  std::vector<SeriesStep> steps;        // in the listing's order
  // Whether the listing names its time unit and its time summaries have a
  // column for it; when not, no step has a time.
  bool time_unit_found = false;

  // Every node that is a fixed head in any step, in the order of the nodes.
  std::vector<std::int32_t> fixed_nodes() const;
};

// The flow through the fixed head of `node` in `step` as the listing writes
// it; null where the node is no fixed head in that step.
const std::string* fixed_flow_of(const SeriesStep& step, std::int32_t node);

// The flow out of the network through a fixed head, from the listing's QFIX
// (negative as water leaves): its text with the sign turned, so that the
// value stays exactly as the listing gives it; a zero or a field of stars
// as it stands.
std::string outflow_text(std::string_view fixed_flow);

} // namespace tubnet
