#include "modflow/model_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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
  } cells[] = {{0, 0.0},    {1, 4.0},    {2, 0.0},    {3, 7.0},    {1002, 7.0},
               {1003, 5.0}, {1004, 6.0}, {1005, 0.0}, {1008, 8.0}, {1011, 9.0},
               {1012, 0.0}, {3999, 0.0}, {4000, 3.0}, {4001, 0.0}, {4999, 0.0}};
  std::vector<double> all(5000);
  array.read_out(0, all.size(), all.data());
  for (const auto& cell : cells) {
    SCOPED_TRACE(cell.index);
    EXPECT_EQ(array[cell.index], cell.value * 2.0 + 1.0);
    EXPECT_EQ(all[cell.index], cell.value * 2.0 + 1.0);
    // A walk that starts at the cell.
    double one = -1.0;
    array.read_out(cell.index, 1, &one);
    EXPECT_EQ(one, cell.value * 2.0 + 1.0);
  }
  // A copy reads the same.
  const ModelArray copy = array;
  std::vector<double> copied(5000);
  copy.read_out(0, copied.size(), copied.data());
  EXPECT_EQ(copied, all);
  // The first cell of each value, as a walk over every cell finds it.
  for (const double as_read : {0.0, 4.0, 7.0, 5.0, 6.0, 8.0, 9.0, 3.0, 2.0}) {
    const double value = as_read * 2.0 + 1.0;
    const auto found = std::find(all.begin(), all.end(), value);
    const std::optional<std::size_t> first =
        array.first_cell_not([value](double cell) { return cell != value; });
    EXPECT_EQ(first,
              found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin()))
        << as_read;
  }
}

// A run over cells a stretch kept first stands over them, and a run of a
// vast array is tried once.
TEST(ModelArray, FindsTheFirstCellRefusedThroughRuns) {
  ModelArray array;
  array.make_cells(std::size_t{1} << 40, 0.0);
  array.cells_for(0, 600)[10] = -1.0;
  array.fill(5, 600, 2.0);
  array.fill(605, (std::size_t{1} << 40) - 606, 3.0);
  array.cell((std::size_t{1} << 40) - 1) = -4.0;
  const auto positive = [](double value) { return value > 0.0; };
  EXPECT_EQ(array.first_cell_not(positive), std::optional<std::size_t>(0));
  EXPECT_EQ(array.first_cell_not([](double value) { return value != 2.0; }),
            std::optional<std::size_t>(5));
  EXPECT_EQ(array.first_cell_not([](double value) { return value != -4.0; }),
            std::optional<std::size_t>((std::size_t{1} << 40) - 1));
  EXPECT_EQ(array.first_cell_not([](double value) { return value != -1.0; }), std::nullopt);
  ModelArray constant;
  constant.make_constant(-1.0);
  EXPECT_EQ(constant.first_cell_not(positive), std::optional<std::size_t>(0));
  constant.make_constant(1.0);
  EXPECT_EQ(constant.first_cell_not(positive), std::nullopt);
}

// Values asked for across the end of a block of kept cells stay where they
// were written, whichever way the values were taken.
TEST(ModelArray, KeepsValuesAcrossTheEndOfABlock) {
  ModelArray array;
  constexpr std::size_t COUNT = 300'000;
  array.make_cells(COUNT, 0.0);
  std::size_t written = 0; // cells 0 to written - 1 hold their index
  for (std::size_t first = 0; first < COUNT;) {
    // Requests of changing sizes that overlap the cells asked for before.
    const std::size_t count = std::min<std::size_t>(1 + first % 4099, COUNT - first);
    double* const cells = array.cells_for(first, count);
    for (std::size_t i = 0; i < count; ++i) {
      if (first + i < written) {
        ASSERT_EQ(cells[i], static_cast<double>(first + i)) << "cell " << first + i;
      } else {
        ASSERT_EQ(cells[i], 0.0) << "cell " << first + i;
        cells[i] = static_cast<double>(first + i);
      }
    }
    written = std::max(written, first + count);
    first += count / 2 + 1;
  }
  std::vector<double> all(COUNT);
  array.read_out(0, COUNT, all.data());
  for (std::size_t i = 0; i < COUNT; ++i) {
    ASSERT_EQ(all[i], static_cast<double>(i)) << "cell " << i;
  }
  EXPECT_EQ(array.cells_kept(), COUNT);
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

// The blocks an array takes hold at most about twice the cells its values
// need, for a small array as for a large one, and a copy takes what the
// values need.
TEST(ModelArray, TakesMemoryAsItsValuesNeed) {
  for (const std::size_t count :
       {std::size_t{1}, std::size_t{100}, std::size_t{5000}, std::size_t{300'000}}) {
    SCOPED_TRACE(count);
    ModelArray array;
    array.make_cells(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
      array.cell(i) = static_cast<double>(i);
    }
    EXPECT_LE(array.cells_taken(), 2 * count + 64);
    const ModelArray copy = array;
    EXPECT_LE(copy.cells_taken(), std::max<std::size_t>(count, 64));
    EXPECT_EQ(copy[count - 1], static_cast<double>(count - 1));
  }
}

// An array moved away from keeps nothing of what it handed over: values put
// into it later go into blocks of its own.
TEST(ModelArray, MovedAwayFromSharesNoBlock) {
  ModelArray first;
  first.make_cells(100, 0.0);
  first.cell(0) = 7.0;
  ModelArray second = std::move(first);
  first.make_cells(100, 0.0);
  first.cell(0) = 42.0;
  second.cell(1) = 8.0; // grows in the block it took over
  EXPECT_EQ(second[0], 7.0);
  EXPECT_EQ(second[1], 8.0);
  EXPECT_EQ(first[0], 42.0);

  ModelArray third;
  third = std::move(second);
  second.cell(0) = 1.0; // without make_cells: cells of 0.0 as read
  third.cell(2) = 9.0;
  EXPECT_EQ(third[0], 7.0);
  EXPECT_EQ(third[2], 9.0);
  EXPECT_EQ(second[0], 1.0);
}

} // namespace
} // namespace tubnet
