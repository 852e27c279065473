/*
 * Runs cells_passed over small grids and checks which cells a line passes, in what order, and over
 * which stretch of its length. widths_of turns plain lists into the arrays that the two GridAxis
 * objects are built from. chain_of gathers the cells handed to the callback as pairs and holds
 * them against the ChainSummary that the same call returns. The first test compares whole chains
 * of cells, the second the distances at which the line enters and leaves them.
 */
#include "traces/cells_passed.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tubnet {
namespace {

ModelArray widths_of(const std::vector<double>& widths) {
  ModelArray array;
  array.make_cells(widths.size(), 0.0);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    array.cell(i) = widths[i];
  }
  return array;
}

using Cell = std::pair<std::int32_t, std::int32_t>; // row, column

// A point gives east before south, but a Cell gives row before column: in cells of 10 the point
// (45, 15) lies in row 2, column 5. The flag cut is written only when the caller passes a place
// for it.
std::vector<Cell> chain_of(const std::vector<std::pair<double, double>>& points,
                           const std::vector<double>& column_widths,
                           const std::vector<double>& row_heights, bool* cut = nullptr) {
  const ModelArray columns = widths_of(column_widths);
  const ModelArray rows = widths_of(row_heights);
  std::vector<Cell> cells;
  const ChainSummary chain =
      cells_passed(points, GridAxis(columns, static_cast<std::int32_t>(column_widths.size())),
                   GridAxis(rows, static_cast<std::int32_t>(row_heights.size())), 1e-9,
                   [&](const PassedCell& cell) { cells.emplace_back(cell.row, cell.column); });
  // These checks are EXPECT and not ASSERT because an ASSERT returns without a value, which a
  // function that returns the cells cannot do.
  EXPECT_EQ(chain.cells, cells.size());
  // A line wholly outside the grid passes no cell, so there is no front or back to compare.
  if (!cells.empty()) {
    EXPECT_EQ(Cell(chain.first.row, chain.first.column), cells.front());
    EXPECT_EQ(Cell(chain.last.row, chain.last.column), cells.back());
  }
  if (cut != nullptr) {
    *cut = chain.cut;
  }
  return cells;
}

// Points are (east, south) from the outer corner of row 1, column 1.
TEST(CellsPassed, GivesEveryCellALinePassesEachBesideTheLast) {
  // Five cells of 10 span 0 to 50, so a line from 60 on is outside, while one that ends at 50
  // still ends in cell 5.
  const std::vector<double> tens(5, 10.0);
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    std::vector<double> columns;
    std::vector<double> rows;
    std::vector<Cell> cells;
    // True where part of the line lies off the grid. A line that only touches the outer edge, from
    // 0 to 50, loses nothing and is not cut.
    bool cut;
  } cases[] = {
      {"along a row",
       {{5, 15}, {45, 15}},
       tens,
       tens,
       {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}},
       false},
      // Through every corner: the cell beside it along the columns between.
      {"a diagonal through corners",
       {{5, 5}, {25, 25}},
       tens,
       tens,
       {{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}},
       false},
      {"a diagonal the other way",
       {{25, 5}, {5, 25}},
       tens,
       tens,
       {{1, 3}, {1, 2}, {2, 2}, {2, 1}, {3, 1}},
       false},
      // Just beside each corner the line clips the cell below it.
      {"clipping corners",
       {{5, 5}, {25, 26}},
       tens,
       tens,
       {{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}},
       false},
      // An end on an edge stays in the cell the line came through.
      {"ending on an edge", {{5, 5}, {20, 5}}, tens, tens, {{1, 1}, {1, 2}}, false},
      {"starting on an edge westward", {{20, 5}, {5, 5}}, tens, tens, {{1, 2}, {1, 1}}, false},
      // A vertex on a corner, the next stretch going on diagonally.
      {"a vertex on a corner",
       {{5, 5}, {10, 10}, {15, 15}},
       tens,
       tens,
       {{1, 1}, {1, 2}, {2, 2}},
       false},
      {"a U-turn that enters a cell twice",
       {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 3}},
       tens,
       tens,
       {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}},
       false},
      {"cells of unequal sizes",
       {{1, 1}, {151, 1}},
       {100, 20, 30, 400},
       {10},
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}},
       false},
      {"partly outside",
       {{-15, 5}, {15, 5}, {15, 70}},
       tens,
       tens,
       {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
       true},
      {"on the grid's outer edge",
       {{0, 5}, {50, 5}},
       tens,
       tens,
       {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}},
       false},
      {"wholly outside", {{60, 5}, {70, 5}}, tens, tens, {}, true},
      {"of no length", {{15, 15}, {15, 15}}, tens, tens, {{2, 2}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool cut = false;
    EXPECT_EQ(chain_of(c.points, c.columns, c.rows, &cut), c.cells);
    EXPECT_EQ(cut, c.cut);
  }
}

// Each cell gets its stretch of the line, from its first vertex.
TEST(CellsPassed, GivesEachCellItsStretch) {
  const ModelArray tens = widths_of({10, 10, 10});
  std::vector<PassedCell> cells;
  const ChainSummary chain =
      cells_passed({{5, 5}, {25, 5}}, GridAxis(tens, 3), GridAxis(tens, 3), 1e-9,
                   [&](const PassedCell& cell) { cells.push_back(cell); });
  // The indexes below need three cells, so the test stops here if there are fewer.
  ASSERT_EQ(cells.size(), 3u);
  // The line runs from 5 to 25 and crosses edges at 10 and 20, which lie 5 and 15 along it; its
  // end lies at 20.
  EXPECT_DOUBLE_EQ(cells[0].begin, 0.0);
  EXPECT_DOUBLE_EQ(cells[0].end, 5.0);
  EXPECT_DOUBLE_EQ(cells[1].begin, 5.0);
  EXPECT_DOUBLE_EQ(cells[1].end, 15.0);
  EXPECT_DOUBLE_EQ(cells[2].end, 20.0);
  EXPECT_DOUBLE_EQ(chain.length, 20.0);
}

} // namespace
} // namespace tubnet
