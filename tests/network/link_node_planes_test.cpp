/*
 * Nodes of consecutive planes are joined where both cells carry the mark C, and the tests check
 * the tubes, the neighbour columns and the inconsistency raised for a mark without a partner. Each
 * model is read, numbered, linked within its planes and only then linked between them. One counter
 * passes through both linking steps, so the tubes between planes take the numbers after those
 * within planes.
 */
#include "network/link_node_planes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "network/link_in_plane_neighbours.h"
#include "network/number_nodes.h"
#include "test_support.h"

namespace tubnet {
namespace {

using testing::input_text;
using testing::neighbour_columns;

// Plane p's nodes lie at 105 - 10 p, in layer p of surfaces 100, 90, 80, 70.
ModelState linked(int rows, int columns, std::vector<std::vector<std::string>> planes) {
  ModelState model = testing::read_model(input_text(rows, columns, {100, 90, 80, 70}, planes));
  number_nodes(model);
  std::int32_t counter = 0;
  link_in_plane_neighbours(model, counter);
  // Has to follow the in-plane step: it goes on from that step's counter and appends to neighbour
  // columns already filled.
  link_node_planes(model, counter);
  EXPECT_EQ(counter, model.tube_count);
  return model;
}

TEST(LinkNodePlanes, WorkedExample) {
  const ModelState model = linked(2, 2, {{"C95 95", "95 -999"}, {"C85 -999", "-999 -999"}});
  EXPECT_EQ(model.tube_count, 3);
  // Nodes 1 to 3 lie in plane 1 and node 4 in plane 2. Tubes 1 and 2 are in-plane, so the joint
  // gets number 3, stored with the node of plane 1 first.
  EXPECT_EQ(model.tube_table[3], (TubeRow{3, 1, 4}));
  // Node 4 takes the next free column after the in-plane neighbours 2 and 3, not a column reserved
  // for it.
  EXPECT_EQ(neighbour_columns(model, 1), (std::array{2, 3, 4, 0, 0, 0}));
  EXPECT_EQ(neighbour_columns(model, 4), (std::array{1, 0, 0, 0, 0, 0}));
}

TEST(LinkNodePlanes, WhichMarksMakeTubes) {
  struct Case {
    std::vector<std::vector<std::string>> planes;
    std::vector<TubeRow> tubes;
  };
  const Case cases[] = {
      {{{"C95"}, {"85"}}, {}}, // marked in plane 1 only
      {{{"95"}, {"85"}}, {}},  // nodes, no marks
      {{{"C95"}, {"C85"}, {"C75"}}, {{1, 1, 2}, {2, 2, 3}}},
      {{{"95"}, {"C85"}, {"C75"}}, {{1, 2, 3}}},
  };
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    const ModelState model = linked(1, 1, cases[c].planes);
    ASSERT_EQ(model.tube_count, static_cast<std::int32_t>(cases[c].tubes.size())) << c;
    for (std::size_t t = 0; t < cases[c].tubes.size(); ++t) {
      EXPECT_EQ(model.tube_table[t + 1], cases[c].tubes[t]) << c;
    }
  }
}

TEST(LinkNodePlanes, MiddleNodeFillsAllSixNeighbourColumns) {
  const ModelState model = linked(3, 3,
                                  {{"95 95 95", "95 C95 95", "95 95 95"},
                                   {"85 85 85", "85 C85 85", "85 85 85"},
                                   {"-999 -999 -999", "-999 C75 -999", "-999 -999 -999"}});
  // With nine nodes in each of planes 1 and 2, node 14 is the centre of plane 2. After its
  // in-plane neighbours come 5, the centre of plane 1, and then 19 in plane 3.
  EXPECT_EQ(neighbour_columns(model, 14), (std::array{11, 15, 17, 13, 5, 19}));
  EXPECT_EQ(neighbour_columns(model, 19), (std::array{14, 0, 0, 0, 0, 0}));
}

TEST(LinkNodePlanes, MarkedCellWithoutPartnerOrNodeEndsTheRun) {
  struct Case {
    std::vector<std::vector<std::string>> planes;
    std::int32_t row;
    std::int32_t column;
    std::int32_t upper_plane;
  };
  const Case cases[] = {
      // marked in plane 2 only; the first failing cell in plane, row, column order
      {{{"95 95", "95 95"}, {"85 C85", "C85 85"}}, 1, 2, 2},
      {{{"95"}, {"C85"}, {"75"}}, 1, 1, 2},
      {{{"95"}, {"85"}, {"C75"}}, 1, 1, 3},
      {{{"C95"}, {"85"}, {"C75"}}, 1, 1, 3},
      // a mark on a cell without a node, in the upper or the lower plane
      {{{"C95 95"}, {"C-999 85"}}, 1, 1, 2},
      {{{"95 C-999"}, {"85 C85"}}, 1, 2, 2},
      {{{"95"}, {"C-999"}, {"C75"}}, 1, 1, 3},
  };
  for (const Case& c : cases) {
    // The column count is taken from the blanks in the first row, so cells must be parted by
    // single blanks with none at the end: "95 95" has one blank and two columns.
    const int columns =
        static_cast<int>(std::count(c.planes[0][0].begin(), c.planes[0][0].end(), ' ')) + 1;
    ModelState model = testing::read_model(
        input_text(static_cast<int>(c.planes[0].size()), columns, {100, 90, 80, 70}, c.planes));
    number_nodes(model);
    std::int32_t counter = 0;
    // The steps of linked are repeated here because the last one is expected to throw.
    link_in_plane_neighbours(model, counter);
    // The third value is the higher plane number of the failing pair: a mark in plane 3 whose cell
    // in plane 2 has none reports 3.
    EXPECT_EQ(testing::inconsistency_of([&] { link_node_planes(model, counter); }),
              (InputInconsistency{"MISSING NODE PLANE CONNECTION, CHECK CELL", LAYOUT_CELL, c.row,
                                  c.column, c.upper_plane}));
  }
}

} // namespace
} // namespace tubnet
