/*
 * Feeds texts of INPUT.DAT to the reader and checks either the ModelState it fills or the exact
 * failure it reports. A text holds the row and column counts, the layer line, a label and values
 * for each surface, one surface more than there are layers, and then a label and rows for each
 * node plane. A negative layer count asks for surfaces cell by cell, a positive one for a single
 * value a surface. Grids are indexed from 1 by row, column and then surface or plane. Most tests
 * go through read_model, while the last calls parse_layer_line by itself.
 */
#include "input/read_input.h"

#include <gtest/gtest.h>

#include <string>

#include "input/parse_layer_line.h"
#include "test_support.h"
#include "text/failure.h"
#include "text/line_source.h"

namespace tubnet {
namespace {

using testing::read_model;

// The -2 stands for two layers whose three surfaces are given by cell. A C before an elevation
// marks the cell as a connection: C80 on plane 1 and C20 on plane 2 share row 1, column 2.
constexpr const char* WORKED_EXAMPLE = "2 3\n"
                                       "-2 2\n"
                                       "SURFACE1\n"
                                       "100 100 100\n"
                                       "100 100 100\n"
                                       "SURFACE2\n"
                                       "50 50 50\n"
                                       "50 50 50\n"
                                       "SURFACE3\n"
                                       "0 0 0\n"
                                       "0 0 0\n"
                                       "PLANE1\n"
                                       "80 C80 -999\n"
                                       "-999 -999 -999\n"
                                       "PLANE2\n"
                                       "-999 C20 20\n"
                                       "-999 -999 -999\n";

// Shared by the tests that write this one model in different ways, so each spelling must come out
// the same. It leaves surfaces_per_cell to its callers, because that flag depends on the spelling.
void expect_worked_example(const ModelState& model) {
  EXPECT_EQ(model.row_count, 2);
  EXPECT_EQ(model.column_count, 3);
  EXPECT_EQ(model.layer_count, 2);
  EXPECT_EQ(model.plane_count, 2);
  const float surfaces[] = {100.0f, 50.0f, 0.0f};
  for (int k = 1; k <= 3; ++k) {
    for (int i = 1; i <= 2; ++i) {
      for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(model.layer_surfaces(i, j, k), surfaces[k - 1]) << i << "," << j << "," << k;
      }
    }
  }
  const float plane1[2][3] = {{80, 80, NO_NODE}, {NO_NODE, NO_NODE, NO_NODE}};
  const float plane2[2][3] = {{NO_NODE, 20, 20}, {NO_NODE, NO_NODE, NO_NODE}};
  for (int i = 1; i <= 2; ++i) {
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(model.plane_elevations(i, j, 1), plane1[i - 1][j - 1]);
      EXPECT_EQ(model.plane_elevations(i, j, 2), plane2[i - 1][j - 1]);
      // The mark is kept apart from the elevation: the marked cell still answers plain 80 or 20
      // above.
      const bool marked = i == 1 && j == 2;
      EXPECT_EQ(model.connection_marks(i, j, 1), marked);
      EXPECT_EQ(model.connection_marks(i, j, 2), marked);
    }
  }
  // Reading fills only the grids, so nodes and tubes are still uncounted. The tables already have
  // their full size, with one row beyond the capacity because nodes and tubes are numbered from 1.
  EXPECT_EQ(model.node_count, 0);
  EXPECT_EQ(model.tube_count, 0);
  EXPECT_EQ(model.node_table.size(), NODE_CAPACITY + 1u);
  EXPECT_EQ(model.tube_table.size(), TUBE_CAPACITY + 1u);
}

TEST(ReadInput, ReadsSurfacesGivenCellByCell) {
  const ModelState model = read_model(WORKED_EXAMPLE);
  EXPECT_TRUE(model.surfaces_per_cell);
  expect_worked_example(model);
}

// With a positive layer count each surface takes one value, which must answer for all six cells
// just as the grid written out does.
TEST(ReadInput, ReadsUniformSurfaces) {
  const ModelState model = read_model("2 3\n2 2\nSURFACE1\n100\nSURFACE2\n50\nSURFACE3\n0\n"
                                      "PLANE1\n80 C80 -999\n-999 -999 -999\n"
                                      "PLANE2\n-999 C20 20\n-999 -999 -999\n");
  EXPECT_FALSE(model.surfaces_per_cell);
  expect_worked_example(model);
}

TEST(ReadInput, ReadsWhatRealFilesHold) {
  // CR LF, tabs, commas, a row over two lines, blank lines, a numeric label,
  // values after the last one a read needs, a byte-order mark, no last line end.
  const ModelState model =
      read_model("\xEF\xBB\xBF"
                 "2,3 rows and columns\r\n-2\t2\r\n1\r\n100 100 100\r\n"
                 "100,100 , 100\r\n\r\nSURFACE2\r\n50 50\r\n50 ignored\r\n50 50 50\r\n"
                 "'SURFACE 3'\r\n3*0\r\n0 0 0\r\nPLANE1\r\n80 C80 -999 extra\r\n"
                 "-999 -999 -999\r\nPLANE2\r\n-999 c20 20\r\n3*-999");
  // Row 1 of SURFACE2 takes 50 50 from one line and 50 from the next, where the word after it is
  // dropped. Row 2 then starts on a new line, so leftovers never slip into the following row.
  expect_worked_example(model);
}

TEST(ReadInput, EmptyValuesOutsideNodePlanesLeaveTheirTarget) {
  // The doubled comma leaves column 2 of the top at the 0.0 of a fresh grid, and the slash does
  // the same for columns 2 and 3 of the bottom. In a node plane such gaps are failures instead, as
  // the cases of ConsoleFailuresNameLineTextAndPlace show.
  const ModelState model = read_model("1 3\n-1\nTOP\n10,,30\nBOTTOM\n1 /\nP\n5 5 5\n");
  EXPECT_EQ(model.layer_surfaces(1, 1, 1), 10.0f);
  EXPECT_EQ(model.layer_surfaces(1, 2, 1), 0.0f);
  EXPECT_EQ(model.layer_surfaces(1, 3, 1), 30.0f);
  EXPECT_EQ(model.layer_surfaces(1, 1, 2), 1.0f);
  EXPECT_EQ(model.layer_surfaces(1, 2, 2), 0.0f);
}

TEST(ReadInput, ModelWithoutCellsTakesNoGridLines) {
  // Without rows the single value of each surface is still read, but nothing follows the plane's
  // label.
  const ModelState model = read_model("0 4\n1\nTOP\n10\nBOTTOM\n0\nPLANE\n");
  EXPECT_EQ(model.row_count, 0);
  EXPECT_EQ(model.column_count, 4);
  // By cell and without columns, even the surfaces have no value lines, so the labels follow one
  // another directly.
  const ModelState no_columns = read_model("3 0\n-1\nTOP\nBOTTOM\nPLANE\n");
  EXPECT_EQ(no_columns.row_count, 3);
  EXPECT_EQ(no_columns.column_count, 0);
}

TEST(ReadInput, VeryLongLinesWithoutLineEnd) {
  // A node-plane row of three million cells on one line of 15 MB, no line end.
  std::string input = "1 3000000\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n";
  // Each -999 with its blank takes five bytes, which makes the 15 MB. The one node sits in the
  // last column, so it is found only if the whole line is read.
  for (int j = 0; j < 3'000'000; ++j) {
    input += j == 2'999'999 ? "C42 " : "-999 ";
  }
  const ModelState model = read_model(input);
  EXPECT_EQ(model.plane_elevations(1, 3'000'000, 1), 42.0f);
  EXPECT_TRUE(model.connection_marks(1, 3'000'000, 1));
  // Sixteen megabytes of values after the one a read needs (as long as a
  // line may be), then nothing more.
  try {
    // The 4 taken off is the length of "100 ", so the line is exactly SHORTEST_LONGEST_LINE
    // characters long.
    read_model("1 1\n1\nTOP\n100 " + std::string(SHORTEST_LONGEST_LINE - 4, '7'));
    // Without this line the test would pass silently if read_model did not throw.
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    // The complaint is about the next label, which shows that 100 was accepted and the long rest
    // of its line passed over.
    EXPECT_STREQ(failure.what(),
                 "INPUT.DAT: the file ends before the label of layer surface 2 is read");
  }
}

TEST(ReadInput, GridsOfManyPagesKeepEveryValue) {
  // Several memory pages a surface and a plane, each value different: the
  // grids filled later have their pages taken in use while earlier ones are
  // read, and no value may come out changed.
  constexpr int ROWS = 40;
  constexpr int COLUMNS = 100;
  const auto surface = [](int k, int i, int j) {
    // Surface 1 starts at 40101 and surface 4 ends at 14100, and no two cells share a value, so a
    // value in the wrong place shows up. All are whole numbers small enough for a float to hold
    // exactly, which allows comparing with ASSERT_EQ.
    return static_cast<float>((5 - k) * 10000 + i * 100 + j);
  };
  // Plane p lies half a unit above surface p + 1: its first cell on plane 1 is 30101.5, over 30101
  // and under the 40101 of surface 1. The half also tells plane values from surface values, and a
  // float holds it exactly.
  const auto plane = [&](int p, int i, int j) { return surface(p + 1, i, j) + 0.5f; };
  std::string input = std::to_string(ROWS) + " " + std::to_string(COLUMNS) + "\n-3 2\n";
  for (int k = 1; k <= 4; ++k) {
    input += "SURFACE\n";
    for (int i = 1; i <= ROWS; ++i) {
      for (int j = 1; j <= COLUMNS; ++j) {
        input += std::to_string(static_cast<int>(surface(k, i, j))) + " ";
      }
      input += "\n";
    }
  }
  for (int p = 1; p <= 2; ++p) {
    input += "PLANE\n";
    for (int i = 1; i <= ROWS; ++i) {
      for (int j = 1; j <= COLUMNS; ++j) {
        // The text is made from the whole number with .5 appended, which gives the same value as
        // plane(p, i, j).
        input += std::to_string(static_cast<int>(surface(p + 1, i, j))) + ".5 ";
      }
      input += "\n";
    }
  }
  const ModelState model = read_model(input);
  // The comparison waits until the whole file is read, so that damage done to an early grid while
  // a later one is filled would be seen.
  for (int i = 1; i <= ROWS; ++i) {
    for (int j = 1; j <= COLUMNS; ++j) {
      for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(model.layer_surfaces(i, j, k), surface(k, i, j)) << k << " " << i << " " << j;
      }
      for (int p = 1; p <= 2; ++p) {
        ASSERT_EQ(model.plane_elevations(i, j, p), plane(p, i, j)) << p << " " << i << " " << j;
        // Reading numbers no nodes, so this grid must still be all zeros.
        ASSERT_EQ(model.node_grid(i, j, p), 0) << p << " " << i << " " << j;
      }
    }
  }
}

TEST(ReadInput, SurfaceRowsLongerThanOneReadingStep) {
  // A surface row of 10000 cells, seven values a line, is filled a few
  // thousand cells at a time; steps end inside a line, and values around the
  // step ends come in every form.
  constexpr int COLUMNS = 10000;
  const auto top = [](int j) { return static_cast<float>(1000 + j); };
  std::string input = "1 " + std::to_string(COLUMNS) + "\n-1\nTOP\n";
  for (int j = 1; j <= COLUMNS; ++j) {
    // The columns around 4096 and 8192 are written with an exponent, such as 5096.0E0 for column
    // 4096, and the others with two decimals. Both forms must give 1000 + j.
    const bool other_form = (j >= 4094 && j <= 4099) || (j >= 8190 && j <= 8194);
    input += other_form ? std::to_string(1000 + j) + ".0E0" : std::to_string(1000 + j) + ".00";
    input += j % 7 == 0 ? "\n" : ", ";
  }
  // The leading line end is needed because 10000 is no multiple of 7: the last value is followed
  // by a comma, not a line end, and the label must start on its own line.
  input +=
      "\nBOTTOM\n" + std::to_string(COLUMNS) + "*0\nPLANE\n" + std::to_string(COLUMNS) + "*-999\n";
  const ModelState model = read_model(input);
  for (int j = 1; j <= COLUMNS; ++j) {
    ASSERT_EQ(model.layer_surfaces(1, j, 1), top(j)) << j;
    ASSERT_EQ(model.layer_surfaces(1, j, 2), 0.0f) << j;
    ASSERT_EQ(model.plane_elevations(1, j, 1), NO_NODE) << j;
  }
}

// Repeats in a surface row fill their cells in one step, across the ends of
// the reading steps; a repeated null leaves its cells as they were (0.0 in a
// fresh grid), and a slash ends the row.
TEST(ReadInput, RepeatsInSurfaceRows) {
  // Rows 1 and 2 add up to exactly 10000 cells: 5000 + 4000 + 999 + 1 and 4095 + 1 + 5903 + 1. Row
  // 3 gives two cells and leaves the other 9998 to the slash.
  const std::string input = "3 10000\n-1\nTOP\n"
                            "5000*7 4000* 999*9 1.5\n"
                            "4095*2 3 5903*4 5\n"
                            "2*8 /\n"
                            "BOTTOM\n10000*0\n10000*0\n10000*0\n"
                            "PLANE\n10000*-999\n10000*-999\n10000*-999\n";
  const ModelState model = read_model(input);
  // Works out each cell from its column alone. In row 1 the null repeat covers columns 5001 to
  // 9000, hence the 0.0 between the 7.0 and the 9.0.
  const auto expected = [](int i, int j) {
    switch (i) {
    case 1:
      return j <= 5000 ? 7.0f : j <= 9000 ? 0.0f : j <= 9999 ? 9.0f : 1.5f;
    case 2:
      return j <= 4095 ? 2.0f : j == 4096 ? 3.0f : j <= 9999 ? 4.0f : 5.0f;
    default:
      return j <= 2 ? 8.0f : 0.0f;
    }
  };
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 10000; ++j) {
      ASSERT_EQ(model.layer_surfaces(i, j, 1), expected(i, j)) << i << "," << j;
    }
  }
}

TEST(ReadInput, RowIsReadWholeBeforeItsWordsAreJudged) {
  // A bad word early in a row that the file does not complete: the end of the
  // file is what is reported.
  try {
    // The row needs three words and has two. The word 80C would be a failure of its own in a
    // complete row, but the missing third word takes precedence.
    read_model("1 3\n1\nT\n100\nB\n0\nP\n80C 1\n");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "INPUT.DAT: the file ends before node plane 1, row 1 is complete");
  }
  // In a long row read part by part, the first bad word in column order.
  std::string row;
  // Both bad words stand in one complete row, far enough apart to fall in different parts of the
  // reading. Only x4500 may be reported.
  for (int j = 1; j <= 10000; ++j) {
    row += j == 4500 ? "x4500 " : j == 9000 ? "x9000 " : "-999 ";
  }
  try {
    read_model("1 10000\n1\nT\n100\nB\n0\nP\n" + row + "\n");
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "INPUT.DAT, line 8: \"x4500\" is not a number (node plane 1, row 1, column 4500)");
  }
}

TEST(ReadInput, RunsOfEqualCellWords) {
  // The counts 2 + 3 + 1 + 1 fill the seven cells. In 3*c2*7 the 3 repeats the word c2*7, whose
  // own 2* stays within its cell: each of the three cells gets 7 and a mark, and column 6 still
  // gets 90.
  const ModelState model = read_model("1 7\n1\nT\n100\nB\n0\nP\n2*C80 3*c2*7 90 -999\n");
  const float elevations[] = {80, 80, 7, 7, 7, 90, NO_NODE};
  const bool marks[] = {true, true, true, true, true, false, false};
  for (int j = 1; j <= 7; ++j) {
    EXPECT_EQ(model.plane_elevations(1, j, 1), elevations[j - 1]) << j;
    EXPECT_EQ(model.connection_marks(1, j, 1), marks[j - 1]) << j;
  }
}

TEST(ReadInput, CellWords) {
  struct Case {
    const char* word;
    float elevation;
    bool marked;
  };
  // A cell is without a node by its value, not its spelling: -9.99E2 equals -999, while -999.5 is
  // an ordinary elevation. C-999 gives a mark without a node, and quotes around a cell word do not
  // matter.
  const Case cases[] = {
      {"-999", NO_NODE, false},   {"-999.0", NO_NODE, false}, {"-9.99E2", NO_NODE, false},
      {"-999.5", -999.5f, false}, {"C80", 80.0f, true},       {"c80", 80.0f, true},
      {"C-999", NO_NODE, true},   {"'C80'", 80.0f, true},     {"C2*80", 80.0f, true},
      {"+5", 5.0f, false},
  };
  for (const Case& c : cases) {
    const ModelState model =
        read_model(std::string("1 1\n1\nTOP\n1000\nBOTTOM\n-1000\nPLANE\n") + c.word + "\n");
    EXPECT_EQ(model.plane_elevations(1, 1, 1), c.elevation) << c.word;
    EXPECT_EQ(model.connection_marks(1, 1, 1), c.marked) << c.word;
    // Only the plain -999 leaves its row as a fresh grid has it.
    EXPECT_EQ(model.plane_elevations.in_use(1, 1, 1), std::string(c.word) != "-999") << c.word;
  }
}

// Stretches of rows that no node or mark was written into are known as such,
// so that their readers may pass them over; their cells answer NO_NODE.
TEST(ReadInput, KnowsTheStretchesThatHoldANodeOrAMark) {
  const ModelState model = read_model("4 3\n2 2\nT\n100\nM\n50\nB\n0\n"
                                      "P1\n-999 -999 -999\n-999 70 -999\n3*-999\nC-999 -999 -999\n"
                                      "P2\n3*-999\n3*-999\n3*-999\n3*-999\n");
  // In plane 1, row 2 is in use for its node 70 and row 4 for its mark alone. A reader that looked
  // only for nodes would lose that mark.
  const bool in_use[2][4] = {{false, true, false, true}, {false, false, false, false}};
  for (int p = 1; p <= 2; ++p) {
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(model.plane_elevations.in_use(i, 1, p), in_use[p - 1][i - 1]) << p << "," << i;
      for (int j = 1; j <= 3; ++j) {
        const float expected = p == 1 && i == 2 && j == 2 ? 70.0f : NO_NODE;
        EXPECT_EQ(model.plane_elevations(i, j, p), expected) << p << "," << i << "," << j;
      }
    }
  }
  // A wide row: a node in its second stretch, a mark and a run of nodes in
  // its third.
  constexpr std::int32_t STRETCH = PlaneElevations::STRETCH_COLUMNS;
  // The words fill the row exactly: STRETCH + 9 empty cells, the node, 2 * STRETCH - 15 empty
  // cells, the mark and four cells of 60 make 3 * STRETCH. That puts the node at column STRETCH +
  // 10 and the mark at columns - 4.
  const std::int32_t columns = 3 * STRETCH;
  const std::string before_node = std::to_string(STRETCH + 9) + "*-999";
  const std::string after_node = std::to_string(columns - STRETCH - 15) + "*-999";
  const ModelState wide = read_model("1 " + std::to_string(columns) + "\n1 1\nT\n100\nB\n0\nP\n" +
                                     before_node + " 70 " + after_node + " C-999 4*60\n");
  const std::int32_t node = STRETCH + 10;
  const std::int32_t mark = columns - 4;
  for (const std::int32_t j :
       {1, STRETCH, STRETCH + 1, node, 2 * STRETCH, 2 * STRETCH + 1, columns}) {
    // The columns tried include both sides of each stretch's border. Only the first stretch,
    // columns 1 to STRETCH, was never written.
    EXPECT_EQ(wide.plane_elevations.in_use(1, j, 1), j > STRETCH) << j;
  }
  for (const std::int32_t j : {node - 1, node, node + 1, mark - 1, mark, mark + 1, columns}) {
    EXPECT_EQ(wide.plane_elevations(1, j, 1), j == node ? 70.0f : j > mark ? 60.0f : NO_NODE) << j;
    EXPECT_EQ(wide.connection_marks(1, j, 1), j == mark) << j;
  }
}

// A long repeat in a surface row is kept as a run, not written into its
// cells; every cell answers the same elevation as written out.
TEST(ReadInput, LongRepeatsInSurfaceRowsAnswerAsTheirCells) {
  const std::string input = testing::wide_repeats_model(true);
  const ModelState model = testing::read_model(input);
  const ModelState written_out = testing::read_model(testing::spelled_out(input));
  // Row 1 of surface 2 keeps two runs. The same values written out one by one keep none, so cells
  // must be read through the grid's accessor, which answers alike for both.
  EXPECT_EQ(model.layer_surfaces.runs_in_row(1, 2).size(), 2u);
  EXPECT_TRUE(written_out.layer_surfaces.runs_in_row(1, 2).empty());
  // Long nulls, and the cells after a slash, are runs of 0.0.
  const ModelState nulls = testing::read_model("2 9000\n-1 1\nT\n9000*100\n9000*100\nB\n"
                                               "5 4500* 4499*1\n7 /\nP\n9000*-999\n9000*-999\n");
  // Row 1 is 5, then 4500 nulls in columns 2 to 4501, then 4499 ones up to column 9000, which
  // makes two runs. In row 2 the slash leaves columns 2 to 9000 as a single run of 0.0.
  EXPECT_EQ(nulls.layer_surfaces.runs_in_row(1, 2).size(), 2u);
  EXPECT_EQ(nulls.layer_surfaces.runs_in_row(2, 2).size(), 1u);
  // These columns are the first and last of each run in row 1, where a border off by one would
  // show.
  for (const std::int32_t j : {1, 2, 4501, 4502, 9000}) {
    EXPECT_EQ(nulls.layer_surfaces(1, j, 2), j == 1 ? 5.0f : j <= 4501 ? 0.0f : 1.0f) << j;
    EXPECT_EQ(nulls.layer_surfaces(2, j, 2), j == 1 ? 7.0f : 0.0f) << j;
  }
  for (std::int32_t k = 1; k <= 3; ++k) {
    for (std::int32_t i = 1; i <= 2; ++i) {
      for (std::int32_t j = 1; j <= model.column_count; ++j) {
        ASSERT_EQ(model.layer_surfaces(i, j, k), written_out.layer_surfaces(i, j, k))
            << k << "," << i << "," << j;
      }
    }
  }
}

TEST(ReadInput, MoreNodePlanesThanLayersIsAnInconsistency) {
  // Three planes are asked of two layers. The text stops after the last surface, so the
  // inconsistency must be found before a plane is read; otherwise the end of the file would be
  // reported.
  EXPECT_EQ(testing::inconsistency_of([] { read_model("2 2\n2 3\nS1\n1\nS2\n2\nS3\n3\n"); }),
            (InputInconsistency{" NUMBER OF LAYERS MUST BE GREATER / EQUAL TO NUMBER OF "
                                "PLANES! EXECUTION STOPPED",
                                LAYOUT_MESSAGE, 0, 0, 0}));
}

TEST(ReadInput, ConsoleFailuresNameLineTextAndPlace) {
  struct Case {
    const char* input;
    const char* message;
  };
  // The sizes come from products: 100000 x 100000 cells of 4 bytes are 40000000000 bytes, far over
  // 2147483647, and are refused before a label is asked for. 1e39 is beyond the largest float,
  // about 3.4e38. The layer count -2147483648 has no positive counterpart in 32 bits, and
  // 2147483647 layers would need 2147483648 surfaces, one more than a 32-bit integer can count.
  const Case cases[] = {
      {"", "INPUT.DAT: the file ends before the number of rows is read"},
      {"2\n", "INPUT.DAT: the file ends before the number of columns is read"},
      {"2 3\n", "INPUT.DAT: the file ends before the layer line is read"},
      {"2 3\n1\n", "INPUT.DAT: the file ends before the label of layer surface 1 is read"},
      {"2 3\n1\nTOP\n", "INPUT.DAT: the file ends before layer surface 1 is read"},
      {"2 3\n-1\nTOP\n1 2 3\n4 5\n",
       "INPUT.DAT: the file ends before layer surface 1, row 2 is complete"},
      {"2 3\n1\nT\n9\nB\n0\nP\n1 2 3\n", "INPUT.DAT: the file ends before node plane 1, row 2 "
                                         "is complete"},
      {"2 3\n2 2\nT\n9\nM\n5\nB\n0\nP1\n1 2 3\n1 2 3\n",
       "INPUT.DAT: the file ends before the label of node plane 2 is read"},
      {"2.0 3\n", "INPUT.DAT, line 1: \"2.0\" is not an integer (number of rows)"},
      {"2 x\n", "INPUT.DAT, line 1: \"x\" is not an integer (number of columns)"},
      {"2 '3'\n", "INPUT.DAT, line 1: \"3\" is not an integer (number of columns)"},
      {"9999999999 3\n", "INPUT.DAT, line 1: \"9999999999\" is out of range (number of rows)"},
      {"2 3\n\n", "INPUT.DAT, line 2: the layer line holds no number of layers"},
      {"2 3\n  , 2\n", "INPUT.DAT, line 2: the layer line holds no number of layers"},
      {"2 3\nthree\n", "INPUT.DAT, line 2: \"three\" is not an integer (number of layers)"},
      {"2 3\n3 2abc\n", "INPUT.DAT, line 2: \"2abc\" is not an integer (number of node planes)"},
      {"2 3\n-2147483648\n",
       "INPUT.DAT, line 2: \"-2147483648\" is out of range (number of layers)"},
      {"1 2\n1\nTOP\n1O0\n", "INPUT.DAT, line 4: \"1O0\" is not a number (layer surface 1)"},
      {"1 2\n-1\nTOP\n\n5 1e39\n",
       "INPUT.DAT, line 5: \"1e39\" is out of range (layer surface 1, row 1, column 2)"},
      {"1 3\n1\nT\n100\nB\n0\nPLANE1\n\n80C 1 2\n",
       "INPUT.DAT, line 9: \"80C\" is not a number (node plane 1, row 1, column 1)"},
      {"1 3\n1\nT\n100\nB\n0\nP\n1 C 2\n",
       "INPUT.DAT, line 8: \"C\" is not a number (node plane 1, row 1, column 2)"},
      {"1 3\n1\nT\n100\nB\n0\nP\n1 2 C1e40\n",
       "INPUT.DAT, line 8: \"C1e40\" is out of range (node plane 1, row 1, column 3)"},
      {"1 3\n1\nT\n100\nB\n0\nP\n1,,2\n",
       "INPUT.DAT, line 8: \",\" leaves the cell without a value (node plane 1, row 1, column 2)"},
      {"1 3\n1\nT\n100\nB\n0\nP\n1 2*\n",
       "INPUT.DAT, line 8: \"2*\" leaves the cell without a value (node plane 1, row 1, column "
       "2)"},
      {"1 3\n1\nT\n100\nB\n0\nP\n1 2 /\n",
       "INPUT.DAT, line 8: \"/\" leaves the cell without a value (node plane 1, row 1, column 3)"},
      {"1 1\n1\nT\n100\nB\n0\nP\nab\x01\n",
       "INPUT.DAT, line 8: \"ab\\x01\" is not a number (node plane 1, row 1, column 1)"},
      {"1 1\n1\nT\n100\nB\n0\nP\n12345678901234567890123456789012345678901234X\n",
       "INPUT.DAT, line 8: \"1234567890123456789012345678901234567890...\" is not a number "
       "(node plane 1, row 1, column 1)"},
      {"100000 100000\n1\n",
       "INPUT.DAT: the model is too large: the node plane elevations would need more than "
       "2147483647 bytes"},
      {"1000 1000\n-1000\n",
       "INPUT.DAT: the model is too large: the layer surfaces would need more than 2147483647 "
       "bytes"},
      // A grid without cells takes no memory, whatever the counts.
      {"0 0\n1000000000\n", "INPUT.DAT: the file ends before the label of layer surface 1 is read"},
      {"0 0\n-2147483647 5\n",
       "INPUT.DAT, line 2: \"-2147483647\" is out of range (number of layers)"},
      {"0 0\n2147483647\n", "INPUT.DAT, line 2: \"2147483647\" is out of range (number of layers)"},
  };
  for (const Case& c : cases) {
    try {
      read_model(c.input);
      ADD_FAILURE() << "no failure for input:\n" << c.input;
    } catch (const Failure& failure) {
      // The whole message is compared, so a change of wording in the reader has to be made here as
      // well.
      EXPECT_EQ(std::string(failure.what()), c.message) << "input:\n" << c.input;
    }
  }
}

TEST(ParseLayerLine, TakesLayerCountAndOptionalPlaneCount) {
  struct Case {
    std::string line;
    std::int32_t layers;
    std::int32_t planes;
    bool per_cell;
  };
  // The plane count is 1 unless given, and the sign of the layer count only sets per_cell. A slash
  // alone is accepted as 0 layers, whereas a blank layer line is a failure. The last three cases
  // put a digit in column 81, which must be lost: 3 in column 80 followed by 2 gives 3 layers, 25
  // from column 80 on gives 2 planes, and 11111 followed by 9 stays 11111.
  const Case cases[] = {
      {"3", 3, 1, false},
      {"3 2", 3, 2, false},
      {"3,2", 3, 2, false},
      {"3 , 2", 3, 2, false},
      {"   3 2 more words", 3, 2, false},
      {"3\t2", 3, 2, false},
      {"3 12", 3, 12, false},
      {"-3 2", 3, 2, true},
      {"0", 0, 1, false},
      {"+4 2*3", 4, 3, false},
      {"3 /", 3, 1, false},
      {"/", 0, 1, false},
      {std::string(79, ' ') + "3" + "2", 3, 1, false},
      {std::string("3") + std::string(78, ' ') + "25", 3, 2, false},
      {std::string(80, '1').replace(0, 75, std::string(75, ' ')) + "9", 11111, 1, false},
  };
  for (const Case& c : cases) {
    // A fresh model for each case, so that a count left alone by a slash cannot come from the case
    // before.
    ModelState model;
    // The cut to 80 columns is made here, before the call, and the line is then filled with blanks
    // to the fixed width INPUT_TEXT_WIDTH.
    std::string input_line = c.line.substr(0, std::min<std::size_t>(c.line.size(), 80));
    input_line.resize(INPUT_TEXT_WIDTH, ' ');
    parse_layer_line(INPUT_FILE_NAME, input_line, 2, model);
    EXPECT_EQ(model.layer_count, c.layers) << '"' << c.line << '"';
    EXPECT_EQ(model.plane_count, c.planes) << '"' << c.line << '"';
    EXPECT_EQ(model.surfaces_per_cell, c.per_cell) << '"' << c.line << '"';
  }
}

} // namespace
} // namespace tubnet
