/*
 * Sets marks in a MarkGrid and reads every cell back, so that a mark spilling into a neighbour
 * shows.
 */
#include "model/mark_grid.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace tubnet {
namespace {

TEST(MarkGrid, EachCellKeepsItsOwnMark) {
  // 3 planes of 7 x 13 cells: 273 bits over five words, marks on word edges.
  MarkGrid marks;
  marks.create(7, 13, 3);
  // Counted row by row, cells 5,12 and 5,13 of plane 1 are bits 63 and 64, on either side of a
  // word edge.
  const std::set<std::tuple<int, int, int>> marked = {{1, 1, 1},  {5, 12, 1}, {5, 13, 1}, {6, 1, 1},
                                                      {7, 13, 2}, {1, 1, 3},  {7, 13, 3}};
  for (const auto& [i, j, k] : marked) {
    marks.set(i, j, k);
  }
  for (int k = 1; k <= 3; ++k) {
    for (int i = 1; i <= 7; ++i) {
      for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(marks(i, j, k), marked.count({i, j, k}) == 1) << i << "," << j << "," << k;
      }
    }
  }
}

TEST(MarkGrid, NoCellsWithCountsBelowOne) {
  MarkGrid marks;
  marks.create(-4, 0, 2);
  // Creating again after an empty grid must give usable, unmarked cells.
  marks.create(3, 3, 1);
  EXPECT_FALSE(marks(3, 3, 1));
}

} // namespace
} // namespace tubnet
