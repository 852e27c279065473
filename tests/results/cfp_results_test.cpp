/*
 * Feeds made-up model listings to read_cfp_results and checks the results it returns and the exact
 * text of its failures. tube_row writes one tube line, block puts such a line into a whole result
 * block, and LISTING joins two blocks with the lines a run prints around them. read_text wraps a
 * listing in a MemorySource under the name m.lst, which the failure messages repeat. Tests either
 * read LISTING, edit a copy of it, or build a smaller block. The messages quote line numbers, so
 * adding or removing a line in these builders shifts the expected texts.
 */
#include "results/cfp_results.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

// A tube row as the model writes it: (I4, I4, I4, '   LAMI. ', 5F15.5).
std::string tube_row(const char* tube, const char* begin, const char* end, const char* regime,
                     const char* flow, const char* reynolds = "1672.77968") {
  // With a regime of five characters a row takes 12 + 3 + 5 + 1 + 75 = 96 characters, and 98 with
  // the line end and the terminator. snprintf would cut a longer row at 127.
  char row[128];
  // The widths are minimums: a text longer than its field is not cut but pushes the later columns
  // to the right. Callers must therefore pass stars, not the number, for what does not fit.
  std::snprintf(row, sizeof row, "%4s%4s%4s   %s %15s%15s%15s%15s%15s\n", tube, begin, end, regime,
                flow, "0.07000", "100.00125", reynolds, "0.03919");
  return row;
}

// A listing of two time steps of a network of two nodes and one tube, with
// the solver's regime switches logged before a block, budgets after them, and
// a fixed head.
std::string block(int period, int step, const char* head, const char* regime, const char* flow) {
  // A block is 17 lines: its step stands on the 3rd, the node rows on the 10th and 11th, the tube
  // row on the 14th. The line numbers in the refusal test follow from these.
  return std::string(" CFPM1 RESULTS ++++++++++\n\n STRESS PERIOD/TIME STEP           ") +
         std::to_string(period) + "           " + std::to_string(step) +
         "\n\nNUMBER OF NEWTON RHAPSON ITERATIONS:     1\n\n"
         " ------- RESULTS OF FLOW CALCULATION -------\n\n"
         "NODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]      CAD STORAGE\n"
         "    1  " +
         head +
         "          100.5210        -8.820328         0.000000\n"
         "    2  100.0    FIX      100.0000         0.000000         0.000000\n\n"
         "TUBE  B  E  FLOW          Q [M^3/D]       DIAM.[M]        LEN.[M]        RE         "
         "RESIDENCE TIME [D]\n" +
         tube_row("1", "2", "1", regime, flow) +
         "\n"
         "    BUDGET OF THE PIPE SYSTEM OF TIMESTEP    " +
         std::to_string(step) + " IN STRESS PERIOD    " + std::to_string(period) +
         "\n"
         "     PERCENT ERROR = -0.00                PERCENT ERROR = 0.03\n";
}

const std::string LISTING =
    " MODEL TIME UNIT IS DAYS\n MODEL LENGTH UNIT IS METERS\n" +
    block(1, 1, "100.4649", "LAMI.", "9.82033") +
    "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP    1 IN STRESS PERIOD      1\n"
    " PERCENT DISCREPANCY =           0.01     PERCENT DISCREPANCY =           0.02\n"
    "TUBE   1 SWITCH LAM -> TURB: LAM_RE (   4289.    ) >= TCRITREY:   4000.\n" +
    block(2, 1, "100.5", "TURB.", "-43.5");

// Without a step the reader keeps the last block of the listing.
CfpResults read_text(const std::string& text, std::optional<ModelStep> step = std::nullopt) {
  MemorySource source(text);
  return read_cfp_results("m.lst", source, step);
}

TEST(CfpResults, KeepsTheLastBlockByDefault) {
  const CfpResults results = read_text(LISTING);
  EXPECT_EQ(results.step, ModelStep(2, 1));
  // The series holds both steps, though the node and tube rows are those of the last block only.
  EXPECT_EQ(results.series.steps.size(), 2u);
  EXPECT_EQ(results.length_unit, "METERS");
  EXPECT_EQ(results.time_unit, "DAYS");
  ASSERT_EQ(results.nodes.size(), 2u);
  EXPECT_EQ(results.nodes[0].head.text, "100.5");
  EXPECT_FALSE(results.nodes[0].fixed);
  EXPECT_TRUE(results.nodes[1].fixed);
  EXPECT_EQ(results.nodes[1].matrix_head.value, 100.0);
  ASSERT_EQ(results.tubes.size(), 1u);
  // The ends stay in the order the row prints them, here 2 before 1, and are not sorted.
  EXPECT_EQ(results.tubes[0].begin, 2);
  EXPECT_EQ(results.tubes[0].end, 1);
  EXPECT_TRUE(results.tubes[0].turbulent);
  EXPECT_EQ(results.tubes[0].flow.value, -43.5);
  // The model printed no budget for the last step.
  EXPECT_FALSE(results.model_discrepancy);
  // The line holds two percentages, -0.00 and 0.03; the second is taken.
  EXPECT_EQ(results.conduit_discrepancy, "0.03");
}

TEST(CfpResults, KeepsTheStepAskedFor) {
  const CfpResults results = read_text(LISTING, ModelStep{1, 1});
  EXPECT_EQ(results.nodes[0].head.text, "100.4649");
  EXPECT_FALSE(results.tubes[0].turbulent);
  // Again the second percentage of its line, 0.02 and not 0.01. The later block 2/1, which has no
  // such budget, must not clear it.
  EXPECT_EQ(results.model_discrepancy, "0.02");
  EXPECT_EQ(results.conduit_discrepancy, "0.03");
}

// A budget heading without its percentages does not hide the blocks after it.
TEST(CfpResults, ReadsOnPastABudgetWithoutItsPercentages) {
  std::string listing = LISTING;
  // Takes out the line of percentages up to the switch message, so the budget heading stands
  // directly above that message.
  listing.erase(listing.find(" PERCENT DISCREPANCY ="),
                listing.find("TUBE   1 SWITCH") - listing.find(" PERCENT DISCREPANCY ="));
  const CfpResults results = read_text(listing);
  // A reader still looking for percentages would run over the block of step 2/1 and end with step
  // 1/1.
  EXPECT_EQ(results.step, ModelStep(2, 1));
  EXPECT_EQ(results.series.steps.size(), 2u);
}

// What a sound block may hold besides plain rows: the model's warning of a
// tube without flow before its row, a fixed head right against its FIX, the
// flow through a fixed head in the last column, and fields full of stars
// where a number did not fit.
TEST(CfpResults, ReadsEveryLineASoundBlockMayHold) {
  const std::string listing =
      " CFPM1 RESULTS ++++\n\n STRESS PERIOD/TIME STEP           1           1\n\n"
      "NODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]      QLH             QFIX\n"
      "    1  0.123E+05FIX      100.0000         0.000000         0.000000    -43344.87\n"
      "    2  101.5            101.2000   ****************         0.000000     0.000000\n"
      "    3  395.0    FIX      397.5365        -398.5171         0.000000  ***********\n\n"
      "TUBE  B  E  FLOW          Q [M^3/D]       DIAM.[M]        LEN.[M]        RE\n" +
      tube_row("1", "1", "2", "TURB.", "43345.12345", "***************") +
      "    WARNING! TUBE    2 ACTIVE BUT NO FLOW\n" + tube_row("2", "2", "3", "LAMI.", "0.00000") +
      "\n";
  const CfpResults results = read_text(listing);
  ASSERT_EQ(results.nodes.size(), 3u);
  EXPECT_TRUE(results.nodes[0].fixed);
  // The head is 0.123E+05 with FIX joined to it, so the number has to be split from the mark
  // before it is read.
  EXPECT_EQ(results.nodes[0].head.value, 12300.0);
  ASSERT_TRUE(results.nodes[0].fixed_flow);
  EXPECT_EQ(results.nodes[0].fixed_flow->value, -43344.87);
  EXPECT_FALSE(results.nodes[1].fixed);
  // Node 2 has 0.000000 in the last column too, but without FIX it gets no fixed flow.
  EXPECT_FALSE(results.nodes[1].fixed_flow);
  // A field of stars has no value, yet its text is kept as printed.
  EXPECT_FALSE(results.nodes[1].exchange.value);
  EXPECT_EQ(results.nodes[1].exchange.text, "****************");
  ASSERT_TRUE(results.nodes[2].fixed_flow);
  // Two levels: the fixed flow is present because the node is fixed, but its number is missing
  // because the field holds stars.
  EXPECT_FALSE(results.nodes[2].fixed_flow->value);
  ASSERT_EQ(results.tubes.size(), 2u);
  EXPECT_EQ(results.tubes[0].flow.value, 43345.12345);
  EXPECT_FALSE(results.tubes[0].reynolds.value);
  EXPECT_FALSE(results.tubes[0].no_flow);
  // The warning stands between the two rows and names tube 2, so it marks the row after it and not
  // the one before.
  EXPECT_TRUE(results.tubes[1].no_flow);
  EXPECT_EQ(results.tubes[1].flow.value, 0.0);
}

// Tube numbers from 10000 on do not fit their four columns, and nor do node
// numbers: the model prints stars, and the rows count on in their order.
TEST(CfpResults, TakesNumbersTooLargeForTheirFieldsInOrder) {
  const auto listing = [](int tubes, int hidden_from) {
    std::string text = " CFPM1 RESULTS ++++\n\n STRESS PERIOD/TIME STEP           1           1\n\n"
                       "NODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]\n"
                       "    1  100.0     100.0     0.0\n    2  100.0     100.0     0.0\n\n"
                       "TUBE  B  E  FLOW\n";
    for (int t = 1; t <= tubes; ++t) {
      const std::string number = t >= hidden_from ? "****" : std::to_string(t);
      // The last row also hides its begin node, to show that a node number can be starred on its
      // own.
      text += tube_row(number.c_str(), t == tubes ? "****" : "1", "2", "LAMI.", "1.00000");
    }
    // The empty line ends the tube table; without it the file would end within the block.
    return text + "\n";
  };
  // Tubes 10000 and 10001 are both printed as stars.
  const CfpResults results = read_text(listing(10001, 10000));
  ASSERT_EQ(results.tubes.size(), 10001u);
  // Tube 10001 at index 10000: a begin of 0 marks a node number that was not printed, while the
  // end beside it is still read.
  EXPECT_EQ(results.tubes[10000].begin, 0);
  EXPECT_EQ(results.tubes[10000].end, 2);
  testing::expect_failure(
      [&] { read_text(listing(6, 5)); },
      "m.lst, line 14: the tube rows of the result block are not numbered 1, "
      "2, 3 ...: tube 5 expected, the line holds \"****   1   2   LAMI.         "
      "1.00000    ...\"");
}

// The network the model read, as its listing echoes it before the results.
TEST(CfpResults, KeepsTheListingsEchoOfTheNetwork) {
  const std::string listing =
      "  NBR-ARRAY\n    NO_N,  MC,  MR,  ML, NB1, NB2, NB3, NB4, NB5, NB6, PB1, PB2, PB3, PB4, "
      "PB5, PB6\n"
      "         1      3     1     1      2     0     0     0     0     0      1     0     0     0 "
      "    0     0\n"
      "         2      3     2     1      1     0     0     0     0     0      1     0     0     0 "
      "    0     0\n\n"
      "  NODE ELEVATIONS:\n           1   95.000000000000000     \n"
      "           2   94.500000000000000     \n\n" +
      LISTING;
  const CfpResults results = read_text(listing);
  ASSERT_EQ(results.echo.nodes.size(), 2u);
  EXPECT_EQ(results.echo.nodes[1][2], 2); // the row
  // Index 4 is the column NB1: the first neighbour of node 2 is node 1.
  EXPECT_EQ(results.echo.nodes[1][4], 1);
  EXPECT_EQ(results.echo.elevations, (std::vector<double>{95.0, 94.5}));
}

TEST(CfpResults, RefusesWhatIsNoResultOfAStep) {
  std::string misnumbered = LISTING;
  misnumbered.replace(misnumbered.find("    2  100.0    FIX"), 5, "    3");
  std::string short_row = LISTING;
  // The 20 characters are the three numbers, the blanks and the regime. The replacement is as
  // long, so the columns after it stay in place.
  short_row.replace(short_row.find("   1   2   1   LAMI."), 20, "   1   2   1   FAST.");
  std::string binary = LISTING;
  // One zero byte, here in the second line and ahead of any block, is enough for the file to be
  // refused as binary.
  binary[40] = '\0';
  // Each text is read with its step and must fail with exactly this message. In the second block
  // the lines count from 22: its step stands on 25, its tube row on 36. A listing cut there is
  // refused even when the step asked for, 1/1, is complete.
  const struct {
    std::string text;
    std::optional<ModelStep> step;
    const char* message;
  } cases[] = {
      {"no results here\n", std::nullopt,
       "m.lst: no result block of the conduit-flow process (CFPM1 RESULTS): the model stopped "
       "before its first time step, or CFP was not active"},
      {LISTING, ModelStep{3, 1},
       "m.lst: no result block of stress period 3, time step 1; the listing holds stress "
       "period/time step 1/1, 2/1"},
      {misnumbered, std::nullopt,
       "m.lst, line 13: the node rows of the result block are not numbered 1, 2, 3 ...: node 2 "
       "expected, the line holds \"3  100.0    FIX      100.0000         0....\""},
      {binary, std::nullopt,
       "m.lst: a binary file (it holds zero bytes), not the model's listing: give the file of "
       "the LIST line of the model's name file"},
      {short_row, std::nullopt,
       "m.lst, line 16: the row of tube 1 holds no nodes, regime (LAMI. or TURB.), flow and "
       "Reynolds number"},
      {LISTING.substr(0, LISTING.find("TUBE  B")), std::nullopt,
       "m.lst, line 14: the file ends within the result block of stress period/time step 1/1"},
      // Cut within the last tube row, and right after it.
      {LISTING.substr(0, LISTING.rfind("1672.7") + 3), std::nullopt,
       "m.lst, line 36: the file ends within the result block of stress period/time step 2/1"},
      {LISTING.substr(0, LISTING.find('\n', LISTING.rfind("1672.7")) + 1), std::nullopt,
       "m.lst, line 36: the file ends within the result block of stress period/time step 2/1"},
      {LISTING.substr(0, LISTING.rfind("STRESS PERIOD/TIME STEP") + 10), ModelStep{1, 1},
       "m.lst, line 25: the file ends within a result block, before its stress period and time "
       "step"},
      {LISTING.substr(0, LISTING.rfind("    2  100.0")), std::nullopt,
       "m.lst, line 32: the file ends within the result block of stress period/time step 2/1"},
  };
  for (const auto& c : cases) {
    testing::expect_failure([&] { read_text(c.text, c.step); }, c.message);
  }
}

} // namespace
} // namespace tubnet
