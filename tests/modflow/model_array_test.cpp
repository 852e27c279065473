#include "modflow/model_grid.h"

#include <gtest/gtest.h>

namespace tubnet {
namespace {

// Values read in stretches, between long runs, read back cell by cell.
TEST(ModelArray, ReadsBackValuesKeptInStretchesAndRuns) {
  ModelArray array;
  array.make_cells(5000, 1.0, 2.0);
  array.cells_for(0, 3)[1] = 4.0;    // cells 0 to 2
  array.fill(3, 1000, 7.0);          // a run: cells 3 to 1002
  array.cells_for(1003, 4)[0] = 5.0; // a stretch of its own after the run
  array.cell(1004) = 6.0;            // within that stretch
  array.cell(1008) = 8.0;            // reaches on from its end
  array.fill(1009, 3, 9.0);          // short: kept cell by cell
  array.cell(4000) = 3.0;            // past a gap

  const struct {
    std::size_t index;
    double value; // as read, then * 2 + 1
  } cells[] = {{0, 0.0},    {1, 4.0},    {2, 0.0},    {3, 7.0},    {1002, 7.0}, {1003, 5.0},
               {1004, 6.0}, {1005, 0.0}, {1008, 8.0}, {1011, 9.0}, {1012, 0.0}, {3999, 0.0},
               {4000, 3.0}, {4001, 0.0}, {4999, 0.0}};
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.index);
    EXPECT_EQ(array[cell.index], cell.value * 2.0 + 1.0);
  }
}

// A long run costs nothing, also where values follow it.
TEST(ModelArray, KeepsNoCellsForARunBeforeFurtherValues) {
  ModelArray array;
  array.make_cells(200'000'000, 0.0);
  array.fill(0, 100'000'000, 5.0);
  array.fill(100'000'000, 99'999'999, 5.0);
  array.cell(199'999'999) = 6.0;
  EXPECT_EQ(array[150'000'000], 5.0);
  EXPECT_EQ(array[199'999'999], 6.0);
  EXPECT_LE(array.cells_kept(), 1u);
}

} // namespace
} // namespace tubnet
