/*
 * Hand-made node and tube tables go through fill_tube_columns, and the tube columns it leaves in
 * each node row are compared. Each neighbour's tube number must stand at the same position as the
 * neighbour itself. No input text is read, so the rows need not form a real network and can hold
 * odd cases.
 */
#include "network/fill_tube_columns.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tubnet {
namespace {

// Row 0 stays blank because node and tube numbers index the tables directly: nodes[0] becomes node
// 1.
ModelState model_with(std::vector<NodeRow> nodes, std::vector<TubeRow> tubes) {
  ModelState model;
  model.node_table.assign(NODE_CAPACITY + 1, NodeRow{});
  model.tube_table.assign(TUBE_CAPACITY + 1, TubeRow{});
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    model.node_table[n + 1] = nodes[n];
  }
  for (std::size_t t = 0; t < tubes.size(); ++t) {
    model.tube_table[t + 1] = tubes[t];
  }
  model.node_count = static_cast<std::int32_t>(nodes.size());
  model.tube_count = static_cast<std::int32_t>(tubes.size());
  return model;
}

TEST(FillTubeColumns, FirstTubeRowJoiningTheTwoInEitherDirection) {
  ModelState model = model_with(
      {
          {1, 1, 1, 1, 2, 3, 4, 5, 6, 7}, // six neighbours
          {2, 2, 1, 1, 1, 3},             // tube to 3 stored as (3 -> 2)
          {3, 3, 1, 1, 2, 1},
          {4, 4, 1, 1, 0, 1}, // NB1 = 0: no neighbours at all
          {5, 5, 1, 1, 1, 9}, // 9 has no tube
          {6, 6, 1, 1, 1},
          {7, 7, 1, 1, 1},
      },
      {{1, 2, 1},
       {2, 1, 3},
       {3, 3, 2},
       {4, 4, 1},
       {5, 1, 5},
       {6, 6, 1},
       {7, 1, 7},
       {8, 1, 2}}); // a later row joining 1 and 2 again is never taken
  fill_tube_columns(model);
  EXPECT_EQ(testing::tube_columns(model, 1), (std::array{1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(testing::tube_columns(model, 2), (std::array{1, 3, 0, 0, 0, 0}));
  EXPECT_EQ(testing::tube_columns(model, 3), (std::array{3, 2, 0, 0, 0, 0}));
  // Tube 4 does join 4 and 1, but the zero in the first neighbour column ends the row before the 1
  // is looked up.
  EXPECT_EQ(testing::tube_columns(model, 4), (std::array{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(testing::tube_columns(model, 5), (std::array{5, 0, 0, 0, 0, 0}));
}

TEST(FillTubeColumns, NoNodesNoWork) {
  ModelState model = model_with({}, {});
  fill_tube_columns(model);
  EXPECT_EQ(model.node_table[1], NodeRow{});
}

} // namespace
} // namespace tubnet
