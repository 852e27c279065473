/*
 * Looks up and rewrites the fixed-head flows of a run's steps, which stay text throughout.
 */
#include "results/result_series.h"

#include <algorithm>

namespace tubnet {

std::vector<std::int32_t> ResultSeries::fixed_nodes() const {
  std::vector<std::int32_t> nodes;
  for (const SeriesStep& step : steps) {
    for (const auto& [node, flow] : step.fixed_flows) {
      nodes.push_back(node);
    }
  }
  // A node comes once for each step that lists it, and unique drops equal neighbours only, so the
  // sort must come first.
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  return nodes;
}

const std::string* fixed_flow_of(const SeriesStep& step, std::int32_t node) {
  // The binary search needs fixed_flows in ascending order of the nodes.
  const auto flow = std::lower_bound(step.fixed_flows.begin(), step.fixed_flows.end(), node,
                                     [](const std::pair<std::int32_t, std::string>& fixed,
                                        std::int32_t n) { return fixed.first < n; });
  return flow != step.fixed_flows.end() && flow->first == node ? &flow->second : nullptr;
}

std::string outflow_text(std::string_view fixed_flow) {
  // A zero or a field of stars has no digit but 0 before its exponent.
  const std::string_view mantissa = fixed_flow.substr(0, fixed_flow.find_first_of("EeDd"));
  if (mantissa.find_first_of("123456789") == std::string_view::npos) {
    return std::string(fixed_flow);
  }
  // A digit was found, so the text is not empty: "-1.25E+02" becomes "1.25E+02", and "+1.25E+02"
  // becomes "-1.25E+02".
  if (fixed_flow.front() == '-') {
    return std::string(fixed_flow.substr(1));
  }
  if (fixed_flow.front() == '+') {
    fixed_flow.remove_prefix(1);
  }
  std::string negated = "-";
  negated += fixed_flow;
  return negated;
}

} // namespace tubnet
