/*
 * Checks how match_results compares the results of a listing with the network built from
 * INPUT.DAT, and how it fills in node numbers the listing could not print. three_in_a_row builds
 * the network and results_of derives results that agree with it. Each test then changes those
 * results before the call, so a failure can come only from that change.
 */
#include "results/match_results.h"

#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

#include "folder_network/folder_network.h"
#include "model/cfp_elevation.h"
#include "text/byte_source.h"

namespace tubnet {
namespace {

// Three nodes in a row, joined by two tubes; TUBNET.CFP gives the first
// node's elevation as 150.00.
ModelState three_in_a_row() {
  // The first elevation, 150.004, differs on purpose from the 150.00 of TUBNET.CFP: one case below
  // depends on telling the two apart.
  MemorySource source("1 3\n1 1\nTOP\n200\nBOTTOM\n100\nP\n150.004 140 130\n");
  return build_network_of(source).model;
}

// Results of the model's network, with its echo, as the listing gives them.
CfpResults results_of(const ModelState& model) {
  CfpResults results;
  results.listing = "m.lst";
  results.nodes.resize(static_cast<std::size_t>(model.node_count));
  // The model's tables count from 1, the results' vectors from 0: tube t becomes results.tubes[t -
  // 1].
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    TubeResult result;
    // The lower node comes first, whatever the network's direction: tube 2 runs from 3 to 2 there
    // but is listed as 2 to 3.
    result.begin = std::min(tube[1], tube[2]);
    result.end = std::max(tube[1], tube[2]);
    result.flow = ListedNumber{"2.5", 2.5};
    results.tubes.push_back(result);
  }
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    results.echo.nodes.emplace_back();
    // std::copy does not grow its target, so an echoed row needs room for every field of a
    // NodeRow.
    std::copy(row.begin(), row.end(), results.echo.nodes.back().begin());
    results.echo.elevations.push_back(geoheight_value(model, n));
  }
  return results;
}

TEST(MatchResults, FindsTheFirstDifferenceOfTheEchoedNetwork) {
  const ModelState model = three_in_a_row();
  // A null message means that the edited results must still match.
  const struct {
    const char* name;
    void (*edit)(CfpResults&);
    const char* message;
  } cases[] = {
      {"the same network", [](CfpResults&) {}, nullptr},
      {"an elevation echoed with the digits of the listing",
       [](CfpResults& r) { r.echo.elevations[1] = 140.000000000000001; }, nullptr},
      {"the elevation of INPUT.DAT instead of TUBNET.CFP's",
       [](CfpResults& r) { r.echo.elevations[0] = 150.004; },
       "m.lst: its network is not INPUT.DAT's: node 1 lies at elevation 150.004 there (NODE "
       "ELEVATIONS), in INPUT.DAT's network at 150.00"},
      {"a node in another layer", [](CfpResults& r) { r.echo.nodes[1][ML] = 2; },
       "m.lst: its network is not INPUT.DAT's: node 2 lies in row 1, column 2, layer 2 there "
       "(NBR-ARRAY), in INPUT.DAT's network in row 1, column 2, layer 1"},
      {"a tube to another neighbour", [](CfpResults& r) { r.echo.nodes[0][NB1] = 3; },
       "m.lst: its network is not INPUT.DAT's: node 1 has the tube 1 (to node 3) there "
       "(NBR-ARRAY), in INPUT.DAT's network the tube 1 (to node 2)"},
      {"another elevation", [](CfpResults& r) { r.echo.elevations[2] = 131.0; },
       "m.lst: its network is not INPUT.DAT's: node 3 lies at elevation 131 there (NODE "
       "ELEVATIONS), in INPUT.DAT's network at 130.00"},
      {"a field without a number is not compared", [](CfpResults& r) { r.echo.nodes[1][ML] = -1; },
       nullptr},
      {"a tube between other nodes",
       [](CfpResults& r) {
         // Without an echo there is nothing to compare node by node, so the check reaches the
         // tubes' own ends.
         r.echo = {};
         r.tubes[1].begin = 1;
       },
       "m.lst: tube 2 joins nodes 1 and 3 there, in INPUT.DAT's network nodes 3 and 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so that no edit carries over into the next.
    CfpResults results = results_of(model);
    c.edit(results);
    std::int64_t ordered = 0;
    if (c.message == nullptr) {
      EXPECT_NO_THROW(match_results(model, results, ordered));
    } else {
      testing::expect_failure([&] { match_results(model, results, ordered); }, c.message);
    }
  }
}

// A node number too large for its field is taken from the network.
TEST(MatchResults, TakesHiddenNodesFromTheNetwork) {
  const ModelState model = three_in_a_row();
  CfpResults results = results_of(model);
  results.tubes[0].begin = 0; // only its end, node 2, printed
  // Both ends hidden: only the tube's place in the order tells which one it is.
  results.tubes[1] = TubeResult{0, 0, false, false, ListedNumber{"-1.5", -1.5}, {}, 0, {}};
  std::int64_t ordered = 0;
  ASSERT_NO_THROW(match_results(model, results, ordered));
  EXPECT_EQ(results.tubes[0].begin, 1);
  // Filled in with the lower node first, as the listing would print them, not as the network's 3
  // to 2.
  EXPECT_EQ(results.tubes[1].begin, 2);
  EXPECT_EQ(results.tubes[1].end, 3);
  // Counts tube 2 alone; tube 1 still had a printed end to go by.
  EXPECT_EQ(ordered, 1);
  // Tube 2 runs from node 3 to node 2 in the network: against its flow.
  EXPECT_EQ(results.tubes[1].flow_along_network, 1.5);
}

} // namespace
} // namespace tubnet
