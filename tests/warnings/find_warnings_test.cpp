/*
 * Feeds small model inputs, held in memory as text, through the reading and building of a network,
 * and compares the resulting warnings with the exact wording a user sees. A helper reduces a built
 * network to its warning texts; the first test runs it over a table of inputs, the later ones over
 * long or repetitive inputs where the output is shortened. Because whole messages are compared, a
 * change to a message's text, order or number shows up here, and the table's messages must also be
 * found in the user guide.
 */
#include "warnings/find_warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "folder_network/folder_network.h"
#include "test_support.h"
#include "text/byte_source.h"

namespace tubnet {
namespace {

// The view only has to stay valid during the call: callers pass temporary strings, which live
// until the full expression ends, and the result holds strings of its own.
std::vector<std::string> warnings_of(std::string_view input) {
  MemorySource source(input);
  std::vector<std::string> texts;
  // Keeps the order in which the network lists its warnings, since the tests compare whole vectors
  // and look at the last entry.
  for (const Warning& warning : build_network_of(source).warnings) {
    texts.push_back(warning.text);
  }
  return texts;
}

// Each mistake that passes the reading rules in silence gives its warning,
// naming the line, the cell or the node.
TEST(FindWarnings, NamesEachMistakeThatPassesInSilence) {
  const std::string surfaces = "2 4\n-2 2\nTOP\n200 200 200 200\n200 200 200 200\nMIDDLE\n"
                               "150 150 150 150\n150 150 150 150\nBOTTOM\n100 100 100 100\n"
                               "100 100 100 100\n";
  // A decimal comma splits a number in two: "200 200,0 200 200" reads as 200, 200, 0, 200 and
  // leaves the last 200 unread. Column 3 thus gets a top of 0 above a bottom of 150, so that one
  // slip gives both the warning about the row and the one about the layer.
  const struct {
    const char* name;
    std::string input;
    // The complete list in order; an empty one demands silence. In the case of nodes near
    // surfaces, layers are 50 thick, so 0.5 % is 0.25: the node at 150.1 is 0.1 from the surface
    // and warns, while the one at 150.5 is 0.5 away and doesn't.
    std::vector<std::string> warnings;
  } cases[] = {
      {"a consistent model",
       surfaces + "P1\n180 C170 -999 -999\n-999 -999 -999 -999\nP2\n"
                  "-999 C120 -999 -999\n-999 -999 -999 -999\n",
       {}},
      {"notes after the values of a row",
       surfaces + "P1\n180 C170 -999 -999   row 1\n-999 -999 -999 -999 (row 2)\nP2\n"
                  "-999 C120 -999 -999\n-999 -999 -999 -999\n",
       {}},
      {"a decimal comma in a node plane",
       surfaces + "P1\n180 169,25 -999 -999\n-999 -999 -999 -999\nP2\n"
                  "-999 -999 -999 -999\n-999 -999 -999 -999\n",
       {"INPUT.DAT, line 13: warning: node plane 1, row 1 ends before its line does, and the "
        "values left on the line are not read; a decimal comma or a missing value shifts every "
        "later row"}},
      {"a decimal comma in a layer surface",
       "2 4\n-2 1\nTOP\n200 200,0 200 200\n200 200 200 200\nMIDDLE\n150 150 150 150\n"
       "150 150 150 150\nBOTTOM\n100 100 100 100\n100 100 100 100\nP1\n180 -999 -999 -999\n"
       "-999 -999 -999 -999\n",
       {"INPUT.DAT, line 4: warning: layer surface 1, row 1 ends before its line does, and the "
        "values left on the line are not read; a decimal comma or a missing value shifts every "
        "later row",
        "INPUT.DAT: warning: layer 1 at row 1, column 3: its bottom (150) lies at or above its "
        "top (0), so the layer is upside down or has no thickness",
        "INPUT.DAT: warning: node 1 (row 1, column 1, plane 1) has no tube: the model's conduit "
        "solver stops at a node without a tube (SINGULAR MATRIX); join it to a node beside it or "
        "remove it"}},
      {"a value missing in a node plane",
       surfaces + "P1\n180 C170 -999\n-999 -999 -999 -999 -999\n-999 -999 -999 -999\nP2\n"
                  "-999 C120 -999 -999\n-999 -999 -999 -999\n",
       {"INPUT.DAT, line 13: warning: node plane 1, row 1 holds 3 of its 4 values and goes on "
        "to line 14, where it ends before the line does, and the values left on that line are "
        "not read; a missing value shifts every later row"}},
      {"a mark that joins nothing",
       surfaces + "P1\n180 C170 -999 -999\n-999 -999 -999 -999\nP2\n"
                  "-999 -999 -999 -999\n-999 -999 -999 -999\n",
       {"INPUT.DAT: warning: node 2 (row 1, column 2, plane 1) carries the mark C, but no tube "
        "joins it to another plane: the same cell of plane 2 needs a mark too"}},
      {"a mark forgotten on the upper node of a shaft",
       "1 2\n3 3\nTOP\n200\nA\n150\nB\n100\nBOTTOM\n50\nP1\n180 170\nP2\n-999 C120\nP3\n"
       "-999 C70\n",
       {"INPUT.DAT: warning: node 3 (row 1, column 2, plane 2) is joined to plane 3, but node 2 "
        "of the same cell in plane 1 carries no mark C and is not joined to it: is the mark "
        "missing?",
        "INPUT.DAT: note: the network falls into 2 pieces that no tube joins: 2 nodes from node "
        "1, 2 nodes from node 3; each piece is solved on its own"}},
      {"nodes on and next to the layer surfaces",
       surfaces + "P1\n150.1 150.5 200 -999\n-999 -999 -999 -999\nP2\n"
                  "100 -999 149.9 -999\n-999 -999 -999 -999\n",
       {"INPUT.DAT: warning: node 1 (row 1, column 1, plane 1) at elevation 150.1 lies 0.1 "
        "above the bottom of layer 1 (150), within 0.5 % of the layer's thickness, and is put "
        "into layer 1",
        "INPUT.DAT: warning: node 3 (row 1, column 3, plane 1) at elevation 200 lies on the top "
        "of layer 1 (200), and is put into layer 1",
        "INPUT.DAT: warning: node 4 (row 1, column 1, plane 2) at elevation 100 lies on the "
        "bottom of layer 2 (100), and is put into layer 2",
        "INPUT.DAT: warning: node 5 (row 1, column 3, plane 2) at elevation 149.9 lies 0.1 "
        "below the top of layer 2 (150), within 0.5 % of the layer's thickness, and is put into "
        "layer 2",
        "INPUT.DAT: warning: node 4 (row 1, column 1, plane 2) has no tube: the model's conduit "
        "solver stops at a node without a tube (SINGULAR MATRIX); join it to a node beside it or "
        "remove it",
        "INPUT.DAT: warning: node 5 (row 1, column 3, plane 2) has no tube: the model's conduit "
        "solver stops at a node without a tube (SINGULAR MATRIX); join it to a node beside it or "
        "remove it",
        "INPUT.DAT: note: the network falls into 3 pieces that no tube joins: 3 nodes from node "
        "1, 1 node from node 4, 1 node from node 5; each piece is solved on its own"}},
      // Cells that touch only at a corner are not joined: a trace digitised
      // diagonally falls apart.
      {"a trace that steps from corner to corner",
       "3 3\n1 1\nTOP\n200\nBOTTOM\n100\nP1\n150 150 -999\n-999 -999 150\n-999 -999 150\n",
       {"INPUT.DAT: note: the network falls into 2 pieces that no tube joins: 2 nodes from node "
        "1, 2 nodes from node 3; each piece is solved on its own"}},
  };
  for (const auto& c : cases) {
    // Names the case in a failure message, as all cases share the same expectations below.
    SCOPED_TRACE(c.name);
    const std::vector<std::string> found = warnings_of(c.input);
    EXPECT_EQ(found, c.warnings);
    for (const std::string& warning : found) {
      // Checks the texts actually produced, not the expected ones, so new wording needs an entry
      // in the guide as well as in the table.
      EXPECT_TRUE(testing::guide_documents(warning)) << "not in the user guide: " << warning;
    }
  }
}

TEST(FindWarnings, ListsTheFirstTwentyPiecesOfANetwork) {
  // Every other cell of a row of 50 holds a node: 25 pieces of one node.
  std::string row;
  for (int j = 0; j < 50; ++j) {
    // Even j gives a node, so nodes stand in columns 1, 3, up to 49, and the empty cell between
    // two neighbours keeps a tube from joining them.
    row += j % 2 == 0 ? "150 " : "-999 ";
  }
  const std::vector<std::string> found =
      warnings_of("1 50\n1 1\nTOP\n200\nBOTTOM\n100\nP\n" + row + "\n");
  // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
  // found.
  ASSERT_FALSE(found.empty());
  // Only the last entry is compared, because the lone nodes bring warnings of their own ahead of
  // this note. Twenty pieces are spelled out and the remaining 25 - 20 = 5 counted.
  EXPECT_EQ(found.back(),
            "INPUT.DAT: note: the network falls into 25 pieces that no tube joins: 1 node from "
            "node 1, 1 node from node 2, 1 node from node 3, 1 node from node 4, 1 node from node "
            "5, 1 node from node 6, 1 node from node 7, 1 node from node 8, 1 node from node 9, 1 "
            "node from node 10, 1 node from node 11, 1 node from node 12, 1 node from node 13, 1 "
            "node from node 14, 1 node from node 15, 1 node from node 16, 1 node from node 17, 1 "
            "node from node 18, 1 node from node 19, 1 node from node 20, and 5 more; each piece "
            "is solved on its own");
}

TEST(FindWarnings, SumsUpWhatIsBeyondTwentyOfAKind) {
  // Top and bottom are both 100 in all 30 cells, so each cell has a layer without thickness. The
  // plane holds no node, which keeps warnings about nodes out of the count.
  std::string input = "1 30\n-1 1\nTOP\n30*100\nBOTTOM\n30*100\nP\n30*-999\n";
  const std::vector<std::string> found = warnings_of(input);
  // Twenty warnings plus the line that sums up the other 30 - 20 = 10 make 21.
  ASSERT_EQ(found.size(), MOST_WARNINGS_OF_A_KIND + 1);
  EXPECT_EQ(found.back(), "INPUT.DAT: warning: 10 more warnings of the kind above are not shown");
}

// Layers upside down where surfaces keep long repeats as runs: the same
// warnings as for every cell written out, the first listed and the rest
// counted.
TEST(FindWarnings, SurfacesOfLongRepeatsWarnAsTheirCellsWrittenOut) {
  const std::string input = testing::wide_repeats_model(true);
  const std::vector<std::string> warnings = warnings_of(input);
  // Equality alone would also hold if both forms gave nothing or went wrong alike, so the checks
  // below pin down particular warnings.
  EXPECT_EQ(warnings, warnings_of(testing::spelled_out(input)));
  ASSERT_FALSE(warnings.empty());
  // Looks for a part of any one warning. The colon ending the cell texts below matters: without
  // it, "column 2" would also match column 20.
  const auto has = [&](const std::string& part) {
    return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& warning) {
      return warning.find(part) != std::string::npos;
    });
  };
  EXPECT_TRUE(has("layer 1 at row 2, column 2:"));
  EXPECT_TRUE(has("layer 2 at row 1, column 4200:"));
  // With twenty listed, 4074 left over means 4094 warnings of that kind, counted by cell and not
  // by run.
  EXPECT_TRUE(has("4074 more warnings of the kind above are not shown"));
}

} // namespace
} // namespace tubnet
