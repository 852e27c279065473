/*
 * Spoils a sound two-node network in one way at a time and checks which problem check_cfp_network
 * names. Each case builds its network afresh, so no damage carries over to the next. The changes
 * go straight into the model's counts and node table, since a network built from input would not
 * have these faults.
 */
#include "cfp/check_cfp_network.h"

#include <gtest/gtest.h>

#include "test_support.h"

#include <string>

#include "folder_network/folder_network.h"
#include "text/byte_source.h"

namespace tubnet {
namespace {

// Two nodes of one plane in cells side by side, joined by tube 1.
ModelState two_joined_nodes() {
  // One row of two columns, two layers and one plane. The elevations 150 and 140 both lie between
  // 200 and 100, so both nodes are in layer 1.
  MemorySource source("1 2\n2 1\nTOP\n200\nMIDDLE\n100\nBOTTOM\n0\nPLANE\n150 140\n");
  return build_network_of(source).model;
}

// Each check that CFP makes of the network it reads, on a network that a
// fault of the program would have spoiled, and the check of its solver.
TEST(CheckCfpNetwork, NamesTheFirstProblemCfpWouldFind) {
  // A null problem means that the check must pass.
  const struct {
    const char* name;
    void (*spoil)(ModelState&);
    const char* problem;
  } cases[] = {
      {"a sound network", [](ModelState&) {}, nullptr},
      {"no node",
       [](ModelState& m) {
         m.node_count = 0;
         m.tube_count = 0;
       },
       "the network has no node; CFP needs at least one"},
      {"two nodes in one model cell", [](ModelState& m) { m.node_table[2][MC] = 1; },
       "nodes 1 and 2 lie in one model cell (row 1, column 1, layer 1); CFP allows one node in "
       "a cell"},
      {"a tube listed by one node only", [](ModelState& m) { m.node_table[2][TB1] = 0; },
       "tube 1 (node 2 - node 1) is not listed by exactly its two nodes"},
      {"a tube beside another neighbour", [](ModelState& m) { m.node_table[2][NB1] = 2; },
       "tube 1 (node 2 - node 1) is not listed by exactly its two nodes"},
      {"a node outside its layer", [](ModelState& m) { m.node_table[1][ML] = 2; },
       "node 1 does not lie within layer 2 of its cell"},
      {"a node without a tube",
       [](ModelState& m) {
         // The tube leaves the count and both nodes' rows together. An entry left behind would be
         // a different fault from a node without a tube.
         m.tube_count = 0;
         m.node_table[1][NB1] = m.node_table[1][TB1] = 0;
         m.node_table[2][NB1] = m.node_table[2][TB1] = 0;
       },
       "node 1 (row 1, column 1, plane 1) has no tube; the model's conduit solver stops at such "
       "a node (SINGULAR MATRIX) and writes no result: join it to a node beside it or remove it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelState model = two_joined_nodes();
    // The cases alter the entries of tube 1, so they mean nothing unless the network has exactly
    // that tube.
    ASSERT_EQ(model.tube_count, 1);
    c.spoil(model);
    if (c.problem == nullptr) {
      EXPECT_NO_THROW(check_cfp_network(model));
    } else {
      testing::expect_failure([&] { check_cfp_network(model); },
                              std::string("tubnet-cfp: ") + c.problem);
    }
  }
}

} // namespace
} // namespace tubnet
