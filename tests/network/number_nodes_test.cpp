/*
 * Models read from short input texts are numbered, and the tests check the node grid, the node
 * table, the elevations and the layer found for each node. number_nodes walks the planes and uses
 * the layer rule that find_layer is tested for directly. An elevation outside the surfaces stops
 * the numbering with an inconsistency that names the node.
 */
#include "network/number_nodes.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tubnet {
namespace {

using testing::input_text;
using testing::read_model;

TEST(NumberNodes, NumbersInPlaneRowColumnOrder) {
  ModelState model = read_model(input_text(
      2, 3, {20, 8, 0}, {{"10 -999 12", "-999 11 -999"}, {"-999 5 -999", "6 -999 -999"}}));
  number_nodes(model);
  EXPECT_EQ(model.node_count, 5);
  // Indexed by plane, row and column from 0, while the model counts from 1; a 0 stands for a cell
  // without a node.
  const std::int32_t expected_grid[2][2][3] = {{{1, 0, 2}, {0, 3, 0}}, {{0, 4, 0}, {5, 0, 0}}};
  for (int p = 1; p <= 2; ++p) {
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(model.node_grid(i, j, p), expected_grid[p - 1][i - 1][j - 1]);
      }
    }
  }
  const NodeRow& node2 = model.node_table[2];
  // The column comes before the row: node 2 lies in row 1, column 3, and its elevation 12 falls in
  // layer 1, between 20 and 8.
  EXPECT_EQ((std::array{node2[NO], node2[MC], node2[MR], node2[ML]}), (std::array{2, 3, 1, 1}));
  const NodeRow& node5 = model.node_table[5];
  EXPECT_EQ((std::array{node5[NO], node5[MC], node5[MR], node5[ML]}), (std::array{5, 1, 2, 2}));
  // The node number is kept as a float beside the elevation.
  EXPECT_EQ(model.node_elevations[5][0], 5.0f);
  EXPECT_EQ(model.node_elevations[5][1], 6.0f);
  EXPECT_EQ(model.node_table[6], NodeRow{});
}

TEST(FindLayer, LowestLayerWhoseTopIsAtOrAboveTheElevation) {
  ModelState model = read_model(input_text(1, 1, {100, 80, 50, 20}, {{"-999"}}));
  const std::pair<float, std::int32_t> cases[] = {
      {100.5f, LAYER_OUTSIDE}, {100.0f, 1}, {90.0f, 1}, {80.0f, 2}, {50.0f, 3}, {20.0f, 3},
      {19.9f, LAYER_OUTSIDE},
  };
  for (const auto& [elevation, layer] : cases) {
    EXPECT_EQ(find_layer(model, 1, 1, elevation), layer) << elevation;
  }
}

TEST(FindLayer, ZeroThicknessAndUnorderedSurfaces) {
  // A thin layer above the lowest never gets a node; a thin lowest layer gets
  // its bottom; unordered surfaces give the highest layer whose top is at or above.
  ModelState thin = read_model(input_text(1, 1, {100, 50, 50, 10, 10}, {{"-999"}}));
  // The tops are 100, 50, 50 and 10. Layers 2 and 3 both have their top at 50, and the lower of
  // them, 3, is taken.
  EXPECT_EQ(find_layer(thin, 1, 1, 50.0f), 3);
  EXPECT_EQ(find_layer(thin, 1, 1, 10.0f), 4);
  ModelState unordered = read_model(input_text(1, 1, {100, 20, 60, 0}, {{"-999"}}));
  // The tops are 100, 20 and 60: layer 3 is the lowest one reaching 40, though layer 2 above it
  // does not. For 70 only layer 1 is high enough.
  EXPECT_EQ(find_layer(unordered, 1, 1, 40.0f), 3);
  EXPECT_EQ(find_layer(unordered, 1, 1, 70.0f), 1);
}

TEST(NumberNodes, FirstNodeOutsideTheSurfacesEndsTheRun) {
  // Each row's second node lies outside the surfaces 100 and 0.
  const char* const plane_rows[] = {"50 -999 101 -5", "50 -998.9 -999.1 -999",
                                    "-999 -999 50 -0.01"};
  for (const char* const plane_row : plane_rows) {
    ModelState model = read_model(input_text(1, 4, {100, 0}, {{plane_row}}));
    EXPECT_EQ(testing::inconsistency_of([&] { number_nodes(model); }),
              (InputInconsistency{"NODE HEIGHT NOT WITHIN LAYERS, CHECK ", LAYOUT_NODE, 2, 0, 0}))
        << plane_row;
    // The failing node has already been counted when the error is thrown.
    EXPECT_EQ(model.node_count, 2) << plane_row;
  }
}

TEST(NumberNodes, PlanesWithoutNodes) {
  ModelState model = read_model(input_text(1, 2, {10, 5, 0}, {{"-999 -999"}, {"3 -999"}}));
  number_nodes(model);
  EXPECT_EQ(model.node_count, 1);
  // An empty first plane uses up no numbers, so node 1 lies in plane 2.
  EXPECT_EQ(model.node_grid(1, 1, 2), 1);
  ModelState empty = read_model(input_text(1, 2, {10, 0}, {{"-999 -999.0"}}));
  number_nodes(empty);
  EXPECT_EQ(empty.node_count, 0);
}

TEST(NumberNodes, TablesGrowPastTheirFirstRows) {
  std::string row;
  for (int j = 0; j < 6000; ++j) {
    row += "5 ";
  }
  ModelState model = read_model(input_text(2, 6000, {10, 0}, {{row, row}}));
  number_nodes(model);
  EXPECT_EQ(model.node_count, 12000);
  // The last row is checked because rows added during growth must keep what was written to them;
  // 12000 is also exact as a float.
  EXPECT_EQ(model.node_table[12000][NO], 12000);
  EXPECT_EQ(model.node_table[12000][MR], 2);
  EXPECT_EQ(model.node_elevations[12000][0], 12000.0f);
}

} // namespace
} // namespace tubnet
