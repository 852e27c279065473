/*
 * Checks where place_grid puts the cells of a grid in the model's coordinates, and the text that
 * tells which point it started from. The first test enters each case folder, reads the model and
 * the centres printed for it, and takes every cell centre from grid distances to x and y and back.
 * The second writes a small DIS file for each header and compares the text alone.
 */
#include "modflow/grid_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modflow/read_model_grid.h"
#include "test_support.h"

namespace tubnet {
namespace {

// The test changes the working folder for each case, so this path must hold from any folder.
const std::filesystem::path COORDINATE_CASES =
    std::filesystem::path(TUBNET_SOURCE_DIR) / "tests/modflow/coordinate-cases";

// The cell centres of an `expected` file: under "X" and "Y", a line per row.
struct PrintedCentres {
  std::vector<std::vector<double>> x;
  std::vector<std::vector<double>> y;
};

// A heading sets the target, and each later line of numbers becomes one row of it. The heading has
// to come before the numbers, as there is no target until then. A file that cannot be opened gives
// no rows, which the size checks of the test catch.
PrintedCentres read_centres(const std::filesystem::path& file) {
  PrintedCentres centres;
  std::ifstream in(file);
  std::vector<std::vector<double>>* target = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    if (line == "X" || line == "Y") {
      target = line == "X" ? &centres.x : &centres.y;
      continue;
    }
    std::istringstream values(line);
    target->emplace_back();
    for (double value = 0; values >> value;) {
      target->back().push_back(value);
    }
  }
  return centres;
}

// Every cell centre of the seven ways to state one origin lies where the
// model printed it; with CORNERCOORD alone the model steps from the corner
// by half of the last row's height instead of the first's, and the centres
// lie that difference away along the rows, at the corner the keyword names.
TEST(PlaceGrid, PutsEveryCellWhereTheModelPrintedIt) {
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(COORDINATE_CASES)) {
    if (!entry.is_directory()) {
      continue;
    }
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    testing::ScopedWorkFolder folder;
    std::filesystem::current_path(entry.path());
    const ModelGrid grid = read_model_grid("m.nam");
    const GridPlacement placement = place_grid(grid);
    const PrintedCentres printed = read_centres("expected");
    // The printed rows are indexed by the grid's rows below, so a difference in their number must
    // end the test here.
    ASSERT_EQ(printed.x.size(), static_cast<std::size_t>(grid.row_count));
    ASSERT_EQ(printed.y.size(), static_cast<std::size_t>(grid.row_count));
    const bool slips = grid.origin && grid.origin->corner && !grid.origin->lower_left;
    // With a first row 10 high and a last row 30 high the slip is (30 - 10) / 2 = 10, to the
    // south. Rows of one height give 0.
    const double slip = slips ? (grid.row_heights[static_cast<std::size_t>(grid.row_count) - 1] -
                                 grid.row_heights[0]) /
                                    2.0
                              : 0.0;
    const std::vector<double> columns = cell_edges(grid.column_widths, grid.column_count);
    const std::vector<double> rows = cell_edges(grid.row_heights, grid.row_count);
    // There is one edge more than there are cells, hence the - 1. A centre is the mean of its two
    // edges: edges at 100 and 150 give 125.
    for (std::size_t i = 0; i < rows.size() - 1; ++i) {
      for (std::size_t j = 0; j < columns.size() - 1; ++j) {
        const double east = (columns[j] + columns[j + 1]) / 2.0;
        const double south = (rows[i] + rows[i + 1]) / 2.0;
        const auto [x, y] = placement.model_point(east, south + slip);
        EXPECT_NEAR(x, printed.x[i][j], 1e-6) << "row " << i + 1 << ", column " << j + 1;
        EXPECT_NEAR(y, printed.y[i][j], 1e-6) << "row " << i + 1 << ", column " << j + 1;
        // The way back starts from the computed point, not the printed one, so it checks that
        // grid_point undoes model_point. The slip went in and must come out again.
        const auto [back_east, back_south] = placement.grid_point(x, y);
        EXPECT_NEAR(back_east, east, 1e-6);
        EXPECT_NEAR(back_south, south + slip, 1e-6);
      }
    }
    ++cases;
  }
  // Without the count, a folder with cases missing would pass unnoticed.
  EXPECT_EQ(cases, 7);
}

TEST(PlaceGrid, SaysWhichPointItTookAndFromWhere) {
  // The header is what follows the six counts and units on the first line. A corner, where given,
  // wins over the file's own origin, as the last case shows with 5, 6 against 1000, 2000.
  const struct {
    const char* header;
    std::optional<std::pair<double, double>> corner;
    const char* text;
  } cases[] = {
      {"512425 5271750 0", std::nullopt, "centre of cell 1,1 at 512425, 5271750, from m.dis"},
      {"512300 5271850 0 CORNERCOORD", std::nullopt,
       "outer corner of cell 1,1 at 512300, 5271850, from m.dis"},
      {"1000 2000 0 LLCOORDINATE", std::nullopt, "centre of cell 2,1 at 1000, 2000, from m.dis"},
      {"1000 2000 0 LLCOORDINATE CORNERCOORD", std::nullopt,
       "outer corner of cell 2,1 at 1000, 2000, from m.dis"},
      {"1000 2000 30", std::nullopt,
       "centre of cell 1,1 at 1000, 2000, from m.dis, the grid turned by 30 degrees "
       "counterclockwise"},
      {"PRINTCOORD", std::nullopt,
       "outer corner of cell 2,1 at 0, 0, as the model takes it when m.dis gives no coordinates"},
      {"1000 2000 0", std::pair(5.0, 6.0), "outer corner of cell 1,1 at 5, 6, from --origin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    testing::ScopedWorkFolder folder;
    // The grid has 2 rows and 3 columns, which is why the lower-left texts name cell 2,1: last
    // row, first column.
    testing::write_file("m.dis", std::string("1 2 3 1 4 2 ") + c.header +
                                     "\n0\nCONSTANT 10\nCONSTANT 20\nCONSTANT 100\nCONSTANT 50\n"
                                     "1.0 1 1.0 SS\n");
    EXPECT_EQ(place_grid(read_model_grid("m.dis"), c.corner).origin_text, c.text);
  }
}

} // namespace
} // namespace tubnet
