/*
 * Hands small node lists held in memory to the reader and checks the nodes that come back, the way
 * their cells were given and the warning about columns not read. Texts that must be refused are
 * checked by their message, which carries the file name given in read_text and, once there is a
 * header, the line at fault. No state passes from one test to the next, as each call reads its own
 * text through its own source.
 */
#include "node_list/node_list.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

// The name passed here is quoted at the start of messages and warnings, so the strings expected
// below begin with nodes.csv.
NodeList read_text(std::string_view text) {
  MemorySource source(text);
  return read_node_list("nodes.csv", source);
}

TEST(NodeList, ReadsColumnsInAnyOrderAndCase) {
  const NodeList list = read_text("# conduit nodes\n\nElevation,ROW,plane,Column,Link,name\n"
                                  "95.5,3,1,4,C,entrance\n"
                                  "  90 , 3 , 2 , 4 , , \"a shaft, lower end\"\n"
                                  "# a comment line\n"
                                  "89.25,4,2,4,no,\n"
                                  "88,5,2,4,yes\n");
  EXPECT_FALSE(list.by_position);
  ASSERT_EQ(list.nodes.size(), 4u);
  const ListedNode& first = list.nodes[0];
  EXPECT_EQ(first.line, 4);
  EXPECT_EQ(first.plane, 1);
  EXPECT_EQ(first.row, 3);
  EXPECT_EQ(first.column, 4);
  EXPECT_EQ(first.elevation, 95.5f);
  // The four rows cover both kinds of link mark: C and yes make a link, an empty field and no do
  // not.
  EXPECT_TRUE(first.link);
  EXPECT_FALSE(list.nodes[1].link);
  EXPECT_EQ(list.nodes[1].plane, 2);
  EXPECT_FALSE(list.nodes[2].link);
  EXPECT_EQ(list.nodes[2].line, 7);
  EXPECT_TRUE(list.nodes[3].link);
}

// A row may give its node's layer or depth instead of its elevation.
TEST(NodeList, TakesALayerOrADepthForAnElevation) {
  // Each row fills just one of the three height columns. The row 2;1;1;;3; leaves the elevation
  // empty and gives layer 3, and 2;2;1;;;12,5 gives the depth 12.5.
  const NodeList list = read_text("plane;row;column;elevation;layer;depth\n1;1;1;95,5;;\n"
                                  "2;1;1;;3;\n2;2;1;;;12,5\n");
  ASSERT_EQ(list.nodes.size(), 3u);
  // Values such as 95.5 and 12.5 have exact binary forms, so comparing for equality is sound here.
  EXPECT_EQ(list.nodes[0].elevation, 95.5f);
  EXPECT_EQ(list.nodes[1].layer, 3);
  EXPECT_EQ(list.nodes[2].depth, 12.5);
  // Once the header names a layer column, the message lists all three heights that would do. With
  // an elevation column alone it asks only for an elevation, as in the cases further down.
  testing::expect_failure([] { read_text("plane,row,column,layer\n1,1,1,\n"); },
                          "nodes.csv, line 2: no value for elevation, layer or depth");
}

// A row may give its node's values for the model, and a row that gives
// values but no height names the node that a line gives its cell.
TEST(NodeList, TakesTheValuesOfANode) {
  const NodeList list = read_text("plane;row;column;elevation;Name;exchange;HEAD;recharge\n"
                                  "1;1;1;95,5;entrance;2,5;;0,25\n"
                                  "2;5;1;;spring;;98;\n");
  ASSERT_EQ(list.nodes.size(), 2u);
  const ListedNode& entrance = list.nodes[0];
  EXPECT_EQ(entrance.name, "entrance");
  EXPECT_EQ(entrance.exchange, 2.5);
  EXPECT_EQ(entrance.recharge, 0.25);
  // An empty field leaves the head without a value, which stands for a free head, as the message
  // for -1 below explains.
  EXPECT_FALSE(entrance.head);
  EXPECT_FALSE(entrance.values_only);
  const ListedNode& spring = list.nodes[1];
  // The second row has no elevation but gives the head 98, so it is kept as values for a node
  // placed elsewhere. A name alone is not enough for that: the last case below is refused for its
  // missing elevation.
  EXPECT_TRUE(spring.values_only);
  EXPECT_EQ(spring.head, 98.0);
  // Limits are checked on the number, not on its spelling, so 1,5 is reported as 1.5. A field must
  // be a number to its end, so 98m is refused.
  const struct {
    const char* row;
    const char* message;
  } cases[] = {
      {"1;1;1;90;;-1;;", "nodes.csv, line 2: the exchange -1 is not 0 or more"},
      {"1;1;1;90;;;;1,5", "nodes.csv, line 2: the recharge 1.5 is not a share from 0 to 1"},
      {"1;1;1;;;;-1;",
       "nodes.csv, line 2: the head -1 is read by CFP as a free head; leave the field empty for "
       "a free head"},
      {"1;1;1;;;;98m;", "nodes.csv, line 2: \"98m\" is not a number (head)"},
      {"1;1;1;;spring;;;", "nodes.csv, line 2: no value for elevation"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    testing::expect_failure(
        [&] {
          read_text(std::string("plane;row;column;elevation;name;exchange;head;recharge\n") +
                    c.row + "\n");
        },
        c.message);
  }
}

// Spreadsheets in many countries save semicolons and decimal commas.
TEST(NodeList, ReadsSemicolonsWithDecimalCommas) {
  const NodeList list = read_text("x;y;plane;elevation;link\n1250,5;880,25;1;92,5;x\n");
  // The header names x and y instead of row and column, and that sets by_position.
  EXPECT_TRUE(list.by_position);
  ASSERT_EQ(list.nodes.size(), 1u);
  EXPECT_EQ(list.nodes[0].x, 1250.5);
  EXPECT_EQ(list.nodes[0].y, 880.25);
  EXPECT_EQ(list.nodes[0].elevation, 92.5f);
  EXPECT_TRUE(list.nodes[0].link);
}

// Pasted from a spreadsheet: tabs, and decimal commas where the locale has them.
TEST(NodeList, ReadsTabsFoundInTheHeader) {
  // One row mixes 1250,5 and 880.25: with tabs as separators, both decimal marks are taken.
  const NodeList list = read_text("X\tY\tPlane\tElevation\n1250,5\t880.25\t1\t92,5\n");
  EXPECT_TRUE(list.by_position);
  ASSERT_EQ(list.nodes.size(), 1u);
  EXPECT_EQ(list.nodes[0].x, 1250.5);
  EXPECT_EQ(list.nodes[0].y, 880.25);
  EXPECT_EQ(list.nodes[0].elevation, 92.5f);
}

// The separator that splits the header into the names of columns read.
TEST(NodeList, TakesTheSeparatorOfTheHeadersNames) {
  // Column 7 comes out only if the row is split at the right character. The first header ends in a
  // stray tab and the third has a semicolon inside quotes, yet both are separated by commas.
  const struct {
    const char* text;
    std::int32_t column;
  } cases[] = {
      {"plane,row,column,elevation\t\n1,1,7,50\n", 7},
      {"plane\trow\tcolumn\televation\n1\t1\t7\t50,5\n", 7},
      {"\"a;b\",plane,row,column,elevation\nx,1,1,7,50\n", 7},
      {"plane;row;column;elevation\n1;1;7;50,5\n", 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NodeList list = read_text(c.text);
    ASSERT_EQ(list.nodes.size(), 1u);
    EXPECT_EQ(list.nodes[0].column, c.column);
  }
}

// A list saved with old Mac line ends, a CR alone.
TEST(NodeList, ReadsLinesEndedByACrAlone) {
  // If a lone CR did not end a line, the whole text would be one header and hold no nodes.
  const NodeList list = read_text("plane,row,column,elevation\r1,2,3,90\r1,2,4,89\r");
  ASSERT_EQ(list.nodes.size(), 2u);
  EXPECT_EQ(list.nodes[1].line, 3);
  EXPECT_EQ(list.nodes[1].column, 4);
}

// Every column that is not read is named, so that a misspelt one shows.
TEST(NodeList, NamesTheColumnsNotRead) {
  // The wording follows the header: singular or plural by the number of unread columns, and row,
  // column or x, y by how cells are given. The empty name after the last comma of the second
  // header is not listed.
  const struct {
    const char* header;
    const char* warning;
  } cases[] = {
      {"plane,row,column,elevation,link", ""},
      {"ID,plane,row,column,elevation,links,",
       "nodes.csv: warning: the columns \"ID\", \"links\" are not read (a node list is read "
       "from plane, row, column, elevation, layer or depth, link, name, exchange, head and "
       "recharge)"},
      {"x;y;plane;elevation;mark",
       "nodes.csv: warning: the column \"mark\" is not read (a node list is read from plane, "
       "x, y, elevation, layer or depth, link, name, exchange, head and recharge)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    // A header without rows is enough, since it gives an empty list and not a failure.
    const std::string warning = unused_columns_warning(read_text(std::string(c.header) + "\n"));
    EXPECT_EQ(warning, c.warning);
    if (!warning.empty()) {
      EXPECT_TRUE(testing::guide_documents(warning)) << "not in the user guide: " << warning;
    }
  }
}

TEST(NodeList, RefusesMissingAndBadValues) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "nodes.csv: the file holds no header line naming its columns (plane, row, column, "
           "elevation, link)"},
      {"plane,row,elevation\n",
       "nodes.csv, line 1: the header names no column \"column\" (the columns are plane, row, "
       "column, elevation and link)"},
      {"plane,x,elevation,column,row,y\n",
       "nodes.csv, line 1: the header names both row and column and x and y; give a node's cell "
       "one way"},
      {"plane,row,row,column,elevation\n",
       "nodes.csv, line 1: the header names the column \"row\" twice"},
      {"plane,row,column,elevation\n1,2,3\n", "nodes.csv, line 2: no value for elevation"},
      {"plane,row,column,elevation\n1,2.5,3,90\n",
       "nodes.csv, line 2: \"2.5\" is not a whole number (row)"},
      {"plane,row,column,elevation\n0,2,3,90\n",
       "nodes.csv, line 2: plane 0; node planes count from 1"},
      {"plane,row,column,elevation\n1,2,3,90,5\n2,2,3,9O\n",
       "nodes.csv, line 3: \"9O\" is not a number (elevation)"},
      {"plane,row,column,elevation\n1,2,3,-999\n",
       "nodes.csv, line 2: elevation -999 is tubnet's mark of a cell without a node; a node "
       "cannot lie there"},
      {"plane,row,column,elevation,link\n1,2,3,90,maybe\n",
       "nodes.csv, line 2: \"maybe\" is no link mark (1, yes, y, x or C mark a link; empty, 0 or "
       "no do not)"},
      {"plane,x,y,elevation\n1,12a,3,90\n", "nodes.csv, line 2: \"12a\" is not a number (x)"},
  };
  for (const auto& c : cases) {
    testing::expect_failure([&] { read_text(c.text); }, c.message);
  }
}

} // namespace
} // namespace tubnet
