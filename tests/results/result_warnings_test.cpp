/*
 * Builds results by hand for a small network and compares the complete warning texts of
 * result_warnings, then changes the same results until no warning is left.
 */
#include "results/result_warnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"
#include "text/shortest_text.h"

namespace tubnet {
namespace {

// A step whose budget does not balance and whose heads lie below two of the
// three nodes, at 50: both told; a step that balances within 1 %, with
// every pipe full, tells nothing.
TEST(ResultWarnings, TellsOfABudgetThatDoesNotBalanceAndOfPipesRunDry) {
  const ModelState model =
      testing::build_network(testing::input_text(1, 3, {100, 0}, {{"50 50 50"}}));
  CfpResults results;
  results.listing = "m.lst";
  results.step = {2, 5};
  results.model_discrepancy = "-12.50";
  // Within 1 %, so the conduit budget adds no warning of its own.
  results.conduit_discrepancy = "0.98";
  // Nodes 2 and 3 lie below 50, so the warning counts two and quotes the first, node 2 at 49.5.
  for (const double head : {60.0, 49.5, 48.0}) {
    NodeResult node;
    node.head = ListedNumber{shortest_text(head), head};
    results.nodes.push_back(node);
  }
  EXPECT_EQ(result_warnings(results, model),
            (std::vector<std::string>{
                "tubnet-view: warning: m.lst: the budget discrepancy of stress period 2, time "
                "step 5 is -12.50 % of the model's flow, more than 1 %: the results do not "
                "balance (conduits above the water table, or a solver that did not converge?)",
                "tubnet-view: warning: m.lst: at stress period 2, time step 5 the conduit head "
                "lies below the node's elevation at 2 nodes (the first: node 2, head 49.5 below "
                "50): the pipes there would run dry, but CFP takes them as full of water, and "
                "its results there do not hold"}));
  // Each warning must also be found by guide_documents, so a new wording has to be matched there.
  for (const std::string& warning : result_warnings(results, model)) {
    EXPECT_TRUE(testing::guide_documents(warning)) << warning;
  }
  // Exactly at the limit: only a discrepancy of more than 1 % is told.
  results.model_discrepancy = "1.00";
  for (NodeResult& node : results.nodes) {
    node.head = ListedNumber{"60", 60.0};
  }
  EXPECT_TRUE(result_warnings(results, model).empty());
}

} // namespace
} // namespace tubnet
