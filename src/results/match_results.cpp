#include "results/match_results.h"

namespace tubnet {

std::optional<std::string> results_mismatch(const ModelState& model, const CfpResults& results) {
  const auto nodes = static_cast<std::int64_t>(results.nodes.size());
  const auto tubes = static_cast<std::int64_t>(results.tubes.size());
  if (nodes != model.node_count || tubes != model.tube_count) {
    return results.listing + ": its results are of a network of " + std::to_string(nodes) +
           " nodes and " + std::to_string(tubes) + " tubes, INPUT.DAT's has " +
           std::to_string(model.node_count) + " and " + std::to_string(model.tube_count);
  }
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const TubeResult& result = results.tubes[static_cast<std::size_t>(t - 1)];
    const bool same = (result.begin == tube[1] && result.end == tube[2]) ||
                      (result.begin == tube[2] && result.end == tube[1]);
    if (!same) {
      return results.listing + ": tube " + std::to_string(t) + " joins nodes " +
             std::to_string(result.begin) + " and " + std::to_string(result.end) +
             " there, in INPUT.DAT's network nodes " + std::to_string(tube[1]) + " and " +
             std::to_string(tube[2]);
    }
  }
  return std::nullopt;
}

double flow_along_tube(const ModelState& model, const CfpResults& results, std::int32_t tube) {
  const TubeResult& result = results.tubes[static_cast<std::size_t>(tube - 1)];
  const std::int32_t begin = model.tube_table[static_cast<std::size_t>(tube)][1];
  return result.begin == begin ? result.flow : -result.flow;
}

} // namespace tubnet
