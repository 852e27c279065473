/*
 * Tests one step's results for signs that they do not hold, and gives a line of text for each
 * finding. The two budget discrepancies are held against a limit, then the nodes' heads against
 * their elevations; dry nodes share one line that counts them and names the first.
 */
#include "results/result_warnings.h"

#include <cmath>

#include "text/number_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

constexpr double MOST_DISCREPANCY = 1.0; // percent

} // namespace

std::vector<std::string> result_warnings(const CfpResults& results, const ModelState& model) {
  std::vector<std::string> warnings;
  const std::string step = "stress period " + std::to_string(results.step.first) + ", time step " +
                           std::to_string(results.step.second);
  for (const auto& [discrepancy, of] :
       {std::pair(&results.model_discrepancy, "the model's flow"),
        std::pair(&results.conduit_discrepancy, "the conduits' own flow")}) {
    double percent = 0.0;
    // A discrepancy that is absent or does not parse gives no warning. The limit holds for either
    // sign and is itself allowed: -1.5 warns, 1.0 does not.
    if (*discrepancy && parse_double(**discrepancy, percent) &&
        std::abs(percent) > MOST_DISCREPANCY) {
      warnings.push_back("tubnet-view: warning: " + results.listing +
                         ": the budget discrepancy of " + step + " is " + **discrepancy + " % of " +
                         of +
                         ", more than 1 %: the results do not balance (conduits above the "
                         "water table, or a solver that did not converge?)");
    }
  }
  std::size_t dry = 0;
  std::string first;
  // Node numbers start at 1, the results at index 0. The second bound keeps the index inside
  // results that have fewer nodes than the model.
  for (std::int32_t n = 1; n <= model.node_count && n <= std::ssize(results.nodes); ++n) {
    const std::optional<double> head = results.nodes[static_cast<std::size_t>(n - 1)].head.value;
    const float elevation = model.node_elevations[static_cast<std::size_t>(n)][1];
    // A node without a head is passed over, and a head equal to the elevation is not dry.
    if (head && *head < elevation) {
      if (dry++ == 0) {
        first = "node " + std::to_string(n) + ", head " + shortest_text(*head) + " below " +
                shortest_text(elevation);
      }
    }
  }
  if (dry > 0) {
    warnings.push_back("tubnet-view: warning: " + results.listing + ": at " + step +
                       " the conduit head lies below the node's elevation at " +
                       std::to_string(dry) + (dry == 1 ? " node" : " nodes") +
                       " (the first: " + first +
                       "): the pipes there would run dry, but CFP takes them as full of water, "
                       "and its results there do not hold");
  }
  return warnings;
}

} // namespace tubnet
