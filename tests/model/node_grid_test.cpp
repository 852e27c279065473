/*
 * Numbers nodes in a NodeGrid and checks that its ways of reading them agree: by cell, by node, by
 * run and by the count before a plane. Nodes must be added plane by plane, row by row and column
 * by column, because add_node gives out the next number and refuses a cell that is not after the
 * last one. A plain nested vector filled alongside serves as the reference.
 */
#include "model/node_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tubnet {
namespace {

// Element `index` of `items`, counted from 1 as rows, columns and planes are.
template <typename Items> auto& at(Items& items, int index) {
  return items[static_cast<std::size_t>(index - 1)];
}

// Grids of several shapes, the rows' ends on and off the 64-cell words, with
// nodes at random: every way of reading a number must give what a grid of
// numbers gives.
TEST(NodeGrid, ReadsAsAGridOfNumbers) {
  struct Shape {
    int rows;
    int columns;
    int planes;
    int percent; // of cells with a node
  };
  // Widths of 63, 64 and 65 put a row's end just before, on and just after a word edge; 0 and 100
  // percent give empty and full grids.
  const Shape shapes[] = {{1, 1, 1, 100},  {3, 63, 2, 10}, {4, 64, 2, 50},   {5, 65, 3, 3},
                          {2, 130, 1, 90}, {7, 13, 3, 0},  {9, 200, 2, 100}, {1, 1000, 1, 1}};
  // The fixed seed gives the same grids in every run, so a failure can be repeated.
  std::mt19937 random(11);
  for (const Shape& shape : shapes) {
    NodeGrid grid;
    grid.create(shape.rows, shape.columns, shape.planes);
    // numbers[p][i][j], from 0
    std::vector<std::vector<std::vector<std::int32_t>>> numbers(
        static_cast<std::size_t>(shape.planes),
        std::vector<std::vector<std::int32_t>>(
            static_cast<std::size_t>(shape.rows),
            std::vector<std::int32_t>(static_cast<std::size_t>(shape.columns))));
    std::vector<std::int32_t> first_of_plane;
    std::int32_t n = 0;
    for (int p = 1; p <= shape.planes; ++p) {
      first_of_plane.push_back(n);
      for (int i = 1; i <= shape.rows; ++i) {
        for (int j = 1; j <= shape.columns; ++j) {
          if (static_cast<int>(random() % 100) < shape.percent) {
            ASSERT_EQ(grid.add_node(i, j, p), ++n);
            at(at(at(numbers, p), i), j) = n;
          }
        }
      }
    }
    const std::string where = std::to_string(shape.rows) + "x" + std::to_string(shape.columns);
    for (int p = 1; p <= shape.planes; ++p) {
      EXPECT_EQ(grid.nodes_before_plane(p), at(first_of_plane, p)) << where;
      for (int i = 1; i <= shape.rows; ++i) {
        const std::vector<std::int32_t>& row = at(at(numbers, p), i);
        std::vector<std::int32_t> from_nodes(row.size());
        grid.for_each_node(i, p, [&](std::int32_t j, std::int32_t node) {
          from_nodes[static_cast<std::size_t>(j - 1)] = node;
        });
        std::vector<std::int32_t> from_runs;
        // Empty cells come as runs of number 0, while each node is a run of its own. Joined
        // together, the runs must give the whole row.
        grid.for_each_run(i, p, [&](std::int32_t node, std::size_t count) {
          EXPECT_TRUE(node == 0 || count == 1) << where;
          from_runs.insert(from_runs.end(), count, node);
        });
        EXPECT_EQ(from_nodes, row) << where << " plane " << p << " row " << i;
        EXPECT_EQ(from_runs, row) << where << " plane " << p << " row " << i;
        for (int j = 1; j <= shape.columns; ++j) {
          ASSERT_EQ(grid(i, j, p), row[static_cast<std::size_t>(j - 1)]) << where;
        }
      }
    }
    // One plane past the last is allowed and gives the number of all nodes.
    EXPECT_EQ(grid.nodes_before_plane(shape.planes + 1), n) << where;
  }
}

TEST(NodeGrid, RefusesANumberOutOfOrder) {
  NodeGrid grid;
  grid.create(2, 3, 1);
  // Row 2, column 1 is taken first, so the earlier cell 1,3 and the same cell again must both be
  // refused.
  grid.add_node(2, 1, 1);
  EXPECT_THROW(grid.add_node(1, 3, 1), std::logic_error);
  EXPECT_THROW(grid.add_node(2, 1, 1), std::logic_error);
}

TEST(NodeGrid, NoCellsWithCountsBelowOne) {
  NodeGrid grid;
  grid.create(3, 0, 2);
  EXPECT_EQ(grid.nodes_before_plane(3), 0);
  grid.for_each_run(1, 1, [](std::int32_t, std::size_t) { FAIL() << "a row without cells"; });
}

} // namespace
} // namespace tubnet
