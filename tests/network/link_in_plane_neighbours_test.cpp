/*
 * Node planes given as text are read, numbered and joined within each plane, and the resulting
 * tube rows and neighbour columns are compared with values worked out by hand. The numbering must
 * come first, since the linking looks up node numbers in the grid. A last test runs random planes
 * through both link_in_plane_neighbours and a plain search of the tube table, which serves as the
 * reference for tube order and direction.
 */
#include "network/link_in_plane_neighbours.h"

#include <gtest/gtest.h>

#include <random>

#include "network/number_nodes.h"
#include "test_support.h"

namespace tubnet {
namespace {

using testing::input_text;
using testing::neighbour_columns;

// Surfaces fall by 10 from 100, one more than there are planes, so that elevations 95 and 85 have
// a layer to lie in; number_nodes throws for a node outside the surfaces.
ModelState linked(int rows, int columns, std::vector<std::vector<std::string>> planes) {
  std::vector<float> surfaces(planes.size() + 1);
  for (std::size_t k = 0; k < surfaces.size(); ++k) {
    surfaces[k] = 100.0f - 10.0f * static_cast<float>(k);
  }
  ModelState model = testing::read_model(input_text(rows, columns, surfaces, planes));
  number_nodes(model);
  // The start value must not matter: the count has to begin afresh, or the first tube would not
  // get number 1.
  std::int32_t counter = -1;
  link_in_plane_neighbours(model, counter);
  EXPECT_EQ(counter, model.tube_count);
  return model;
}

TEST(LinkInPlaneNeighbours, WorkedExample) {
  const ModelState model = linked(2, 2, {{"95 95", "95 -999"}});
  EXPECT_EQ(model.tube_count, 2);
  // A tube row holds its number, the neighbour and the node that made it. Node 1 makes tube 1 to
  // its right neighbour 2 and tube 2 to node 3 below; nodes 2 and 3 then find these rows and add
  // none.
  EXPECT_EQ(model.tube_table[1], (TubeRow{1, 2, 1}));
  EXPECT_EQ(model.tube_table[2], (TubeRow{2, 3, 1}));
  EXPECT_EQ(model.tube_table[3], TubeRow{});
  EXPECT_EQ(neighbour_columns(model, 1), (std::array{2, 3, 0, 0, 0, 0}));
  EXPECT_EQ(neighbour_columns(model, 2), (std::array{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(neighbour_columns(model, 3), (std::array{1, 0, 0, 0, 0, 0}));
}

TEST(LinkInPlaneNeighbours, NeighbourOrderAndGaps) {
  // A cross: the centre node 3 has all four; corners touch nothing.
  const ModelState cross = linked(3, 3, {{"-999 95 -999", "95 95 95", "-999 95 -999"}});
  // Row by row the cross is numbered 1 at the top, 2, 3, 4 across the middle and 5 at the bottom,
  // so this reads above, right, below, left.
  EXPECT_EQ(neighbour_columns(cross, 3), (std::array{1, 4, 5, 2, 0, 0}));
  EXPECT_EQ(cross.tube_count, 4);
  // Left and right only: right first, then left.
  const ModelState row = linked(1, 3, {{"95 95 95"}});
  EXPECT_EQ(neighbour_columns(row, 2), (std::array{3, 1, 0, 0, 0, 0}));
  const ModelState corners = linked(2, 2, {{"95 -999", "-999 95"}});
  EXPECT_EQ(corners.tube_count, 0);
  EXPECT_EQ(neighbour_columns(corners, 1), (std::array{0, 0, 0, 0, 0, 0}));
  // A column of nodes: tube t joins t + 1 to t; inner nodes list above, then below.
  const ModelState column = linked(4, 1, {{"95", "95", "95", "95"}});
  ASSERT_EQ(column.tube_count, 3);
  for (std::int32_t t = 1; t <= 3; ++t) {
    EXPECT_EQ(column.tube_table[static_cast<std::size_t>(t)], (TubeRow{t, t + 1, t}));
  }
  EXPECT_EQ(neighbour_columns(column, 2), (std::array{1, 3, 0, 0, 0, 0}));
}

TEST(LinkInPlaneNeighbours, PlanesAreNotJoinedAndNumberingRunsOn) {
  const ModelState model = linked(1, 2, {{"95 95"}, {"85 85"}});
  EXPECT_EQ(model.tube_count, 2);
  // Plane 2 holds nodes 3 and 4, and its tube follows tube 1 of plane 1. With no tube between the
  // planes the total stays at 2.
  EXPECT_EQ(model.tube_table[2], (TubeRow{2, 4, 3}));
  EXPECT_EQ(neighbour_columns(model, 1), (std::array{2, 0, 0, 0, 0, 0}));
}

// The rule as a modeller reads it: a tube for a neighbour unless a row with
// begin node n and end node m exists, found by searching the table.
void link_by_searching(ModelState& model, std::int32_t& counter) {
  counter = 0;
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    for (std::int32_t i = 1; i <= model.row_count; ++i) {
      for (std::int32_t j = 1; j <= model.column_count; ++j) {
        const std::int32_t n = model.node_grid(i, j, p);
        if (n < 1) {
          continue;
        }
        int next = NB1;
        // This order, above, right, below, left, decides both the neighbour columns and the tube
        // numbers, so changing it changes the expected tables.
        const std::pair<int, int> positions[] = {{i - 1, j}, {i, j + 1}, {i + 1, j}, {i, j - 1}};
        for (const auto& [r, c] : positions) {
          if (r < 1 || r > model.row_count || c < 1 || c > model.column_count) {
            continue;
          }
          const std::int32_t m = model.node_grid(r, c, p);
          if (m < 1) {
            continue;
          }
          // Only neighbours that exist advance next, so the columns fill from NB1 without gaps.
          model.node_table[static_cast<std::size_t>(n)][static_cast<std::size_t>(next++)] = m;
          bool found = false;
          for (std::int32_t t = 1; t <= counter && !found; ++t) {
            const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
            // Nodes are visited in number order, so a tube is made at its lower-numbered end n and
            // stored as m, n. When m has its turn the roles are swapped and the row matches.
            found = tube[1] == n && tube[2] == m;
          }
          if (!found) {
            ++counter;
            model.make_room_for_tube(counter);
            model.tube_table[static_cast<std::size_t>(counter)] = {counter, m, n};
          }
        }
      }
    }
  }
  model.tube_count = counter;
}

TEST(LinkInPlaneNeighbours, SameResultAsSearchingTheTubeTable) {
  // A fixed seed gives the same planes on each run, so a failing trial can be repeated.
  std::mt19937 random(7);
  for (int trial = 0; trial < 20; ++trial) {
    std::vector<std::vector<std::string>> planes(3);
    for (auto& plane : planes) {
      for (int i = 0; i < 12; ++i) {
        std::string row;
        for (int j = 0; j < 15; ++j) {
          // About six cells in ten stay empty, which leaves gaps, isolated nodes and clusters side
          // by side.
          row += random() % 10 < 6 ? "-999 " : "75 ";
        }
        plane.push_back(row);
      }
    }
    const ModelState fast = linked(12, 15, planes);
    // These surfaces differ from those in linked, but only tubes and neighbours are compared, and
    // the layers play no part in them.
    ModelState searched = testing::read_model(input_text(12, 15, {100, 10, 0, -10}, planes));
    number_nodes(searched);
    std::int32_t counter = 0;
    link_by_searching(searched, counter);
    ASSERT_EQ(fast.tube_count, searched.tube_count);
    EXPECT_EQ(fast.tube_table, searched.tube_table);
    for (std::int32_t n = 1; n <= fast.node_count; ++n) {
      EXPECT_EQ(neighbour_columns(fast, n), neighbour_columns(searched, n));
    }
  }
}

} // namespace
} // namespace tubnet
