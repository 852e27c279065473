/*
 * Writes control listings for models given as text and checks their lines: field widths that grow
 * with the counts, asterisks for values that do not fit, the order of layer surfaces, and long
 * repeats that must list like cells written out. Most tests get the lines from listing_lines and
 * find their place by a heading through index_of, then count on from there. The last one drives
 * ControlListing directly, to stop it part way.
 */
#include "report/write_control_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

// The lines of the listing written for the model, without their CR LF.
std::vector<std::string> listing_lines(const std::string& input) {
  // The folder lasts for one call, so a test can make two listings under the same file name and
  // compare them.
  testing::ScopedWorkFolder folder;
  write_control_listing(testing::build_network(input));
  const std::string text = testing::read_file(LISTING_FILE_NAME);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  // Text after the last CR LF would not reach the lines, so it is caught here.
  EXPECT_EQ(start, text.size()) << "the listing must end with a line end";
  return lines;
}

// Returns the first match. A missing line is recorded as a failure but does not stop the test,
// which goes on from index 0.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) {
      return i;
    }
  }
  ADD_FAILURE() << "no line " << line;
  return 0;
}

// One plane of `rows` rows; each row given as a function of (row, column).
template <typename CellWord> std::string plane_model(int rows, int columns, CellWord cell_word) {
  std::ostringstream text;
  // One layer from 100 down to 0, so that nodes at elevation 50 lie inside it.
  text << rows << " " << columns << "\n1\nTOP\n100\nBOTTOM\n0\nPLANE\n";
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      text << cell_word(i, j) << ' ';
    }
    text << '\n';
  }
  return text.str();
}

TEST(WriteControlListing, NodeRowWidthFollowsTheCounts) {
  struct Case {
    const char* name;
    std::string input;
    std::size_t node_row_length;
  };
  const auto node = [](int, int) { return "50"; };
  const auto checkerboard = [](int i, int j) { return (i + j) % 2 == 0 ? "50" : "-999"; };
  // A node row has 16 fields, four wide (64) or five wide (80). Either count can widen them: the
  // checkerboard has 1000 nodes with no neighbours in a row or column, while the 20 by 40 grid has
  // only 800 nodes but 20*39 + 19*40 = 1540 tubes.
  const Case cases[] = {
      {"999 nodes, 998 tubes", plane_model(1, 999, node), 64},
      {"1000 nodes, no tube", plane_model(2, 1000, checkerboard), 80},
      {"800 nodes, 1540 tubes", plane_model(20, 40, node), 80},
  };
  for (const Case& c : cases) {
    const auto lines = listing_lines(c.input);
    const std::size_t heading =
        index_of(lines, "# NO  MC  MR  ML  NB1 NB2 NB3 NB4 NB5 NB6 TB1 TB2 TB3 TB4 TB5 TB6");
    EXPECT_EQ(lines[heading + 1].size(), c.node_row_length) << c.name;
    // The first field holds node 1, set to the right: three spaces and a 1 when the field is four
    // wide.
    EXPECT_EQ(lines[heading + 1].substr(0, c.node_row_length / 16),
              std::string(c.node_row_length / 16 - 1, ' ') + "1")
        << c.name;
  }
}

TEST(WriteControlListing, WiderFieldsBeyondNineThousandNineHundredNinetyNine) {
  // 10001 nodes in one row, 10000 tubes: every count and node number gets six places.
  const auto lines = listing_lines(plane_model(1, 10001, [](int, int) { return "50"; }));
  EXPECT_EQ(lines[index_of(lines, "NUMBER OF NODES:        10001")],
            "NUMBER OF NODES:        10001");
  // The result is not needed, as index_of itself fails the test if the line is missing.
  index_of(lines, "NUMBER OF TUBES:        10000");
  const std::size_t grid = index_of(lines, "GENERATED CONDUIT NETWORK (NODE NUMBERS):") + 4;
  EXPECT_EQ(lines[grid].size(), 10001u * 6);
  EXPECT_EQ(lines[grid].substr(lines[grid].size() - 12), " 10000 10001");
  const std::size_t heading =
      index_of(lines, "# NO  MC  MR  ML  NB1 NB2 NB3 NB4 NB5 NB6 TB1 TB2 TB3 TB4 TB5 TB6");
  // Rows follow node order, so node 10001 is 10001 lines below the heading. It ends the row of
  // nodes and thus has one neighbour, 10000, and one tube, 10000; its other places are 0.
  EXPECT_EQ(lines[heading + 10001],
            " 10001 10001     1     1 10000     0     0     0     0     0 10000     0     0     0"
            "     0     0");
  const std::size_t geoheight =
      index_of(lines, "  NODE# ELEVATION FOR GEOHEIGHT OF CFP INPUT (LINE 12)");
  EXPECT_EQ(lines[geoheight + 10001], " 10001.     50.00");
  // The listing closes with the last tube, number 10000, and the two nodes it joins.
  EXPECT_EQ(lines.back(), " 10000 10001 10000");
}

TEST(WriteControlListing, ValuesTooWideForTheirFieldsShowAsAsterisks) {
  const auto lines = listing_lines("1 2\n-1\nTOP\n100 2E7\nBOTTOM\n0 0\nPLANE\n-999 1.5E7\n");
  // With two decimals, 2E7 takes 11 characters and the field has 8. Only that field turns to
  // asterisks; its neighbour keeps its value.
  EXPECT_EQ(lines[index_of(lines, "TOP ELEVATION OF LAYER:     1") + 1], "  100.00********");
  EXPECT_EQ(lines[index_of(lines, "READ IN MATRIX:") + 4], " -999.00********");
  const std::size_t geoheight =
      index_of(lines, "  NODE# ELEVATION FOR GEOHEIGHT OF CFP INPUT (LINE 12)");
  // The height field here is 10 wide, still one short for 15000000.00.
  EXPECT_EQ(lines[geoheight + 1], "     1.**********");
}

TEST(WriteControlListing, LayerGeometryWithThreeLayersGivenCellByCell) {
  const auto lines = listing_lines("1 1\n-3\nS1\n100\nS2\n70\nS3\n40\nS4\n10\nP\n50\n");
  const std::size_t first = index_of(lines, "TOP ELEVATION OF LAYER:     1");
  // Four surfaces bound three layers. Each inner surface is listed once, as the top of the layer
  // below it, and only the last one as a bottom.
  const std::vector<std::string> expected = {"TOP ELEVATION OF LAYER:     1",
                                             "  100.00",
                                             "TOP ELEVATION OF LAYER:     2",
                                             "   70.00",
                                             "TOP ELEVATION OF LAYER:     3",
                                             "   40.00",
                                             "BOTTOM ELEVATION OF LAYER:     3",
                                             "   10.00",
                                             ""};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(first),
                                     lines.begin() + static_cast<long>(first + expected.size())),
            expected);
}

// Long repeats in surface rows are kept as runs, and rows of node planes
// are passed over where they hold no node: the listing is the same as for
// every cell written out.
TEST(WriteControlListing, LongRepeatsListAsTheirCellsWrittenOut) {
  const std::string input = testing::wide_repeats_model(false);
  EXPECT_EQ(listing_lines(input), listing_lines(testing::spelled_out(input)));
}

// Long nulls and a slash leave their cells at 0.0, kept as runs: the same
// listing as for the zeros written out.
TEST(WriteControlListing, LongNullsAndASlashListAsZeros) {
  const auto model = [](const std::string& nulls, const std::string& after_slash) {
    // The counts must fill 9000 columns: 1 + 4500 + 4499 in the first bottom row, and 1 plus the
    // 8999 cells that the slash leaves in the second.
    return "2 9000\n-1 1\nT\n9000*100\n9000*100\nB\n5 " + nulls + " 4499*1\n7 " + after_slash +
           "\nP\n80 80 8998*-999\n9000*-999\n";
  };
  EXPECT_EQ(listing_lines(model("4500*", "/")), listing_lines(model("4500*0", "8999*0")));
}

// A listing that is no longer wanted stops within a long run of equal
// fields and leaves no file.
TEST(WriteControlListing, StopsWithinALongRunWhenNoLongerWanted) {
  testing::ScopedWorkFolder folder;
  const ModelState model = testing::read_model("1 3000000\n-1 1\nTOP\n3000000*100\nBOTTOM\n"
                                               "3000000*0\nPLANE\n3000000*-999\n");
  int asked = 0;
  const auto warnings = ControlListing(model, LISTING_FILE_NAME)
                            .write_in_order([&](ControlListing::Need need, std::int32_t) {
                              // Agrees to every need except nothing_more, which it counts and
                              // refuses. A count of one shows that the writer does not ask again
                              // after the refusal.
                              asked += need == ControlListing::Need::nothing_more ? 1 : 0;
                              return need != ControlListing::Need::nothing_more;
                            });
  // Stopping on request is not reported as a warning.
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(std::filesystem::exists(LISTING_FILE_NAME));
}

} // namespace
} // namespace tubnet
