#include "results/cfp_results.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

// A listing of two time steps of a network of two nodes and one tube, with
// the solver's regime switches logged before a block, budgets after them, and
// a fixed head.
std::string block(int period, int step, const char* head, const char* regime, const char* flow) {
  return std::string(" CFPM1 RESULTS ++++++++++\n\n STRESS PERIOD/TIME STEP           ") +
         std::to_string(period) + "           " + std::to_string(step) +
         "\n\nNUMBER OF NEWTON RHAPSON ITERATIONS:     1\n\n"
         " ------- RESULTS OF FLOW CALCULATION -------\n\n"
         "NODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]      CAD STORAGE\n"
         "    1  " + head + "          100.5210        -8.820328         0.000000\n"
         "    2  100.0    FIX      100.0000         0.000000         0.000000\n\n"
         "TUBE  B  E  FLOW          Q [M^3/D]       DIAM.[M]        LEN.[M]        RE         "
         "RESIDENCE TIME [D]\n"
         "   1   2   1   " + regime + "        " + flow +
         "        0.07000      100.00125     1672.77968        0.03919\n\n"
         "    BUDGET OF THE PIPE SYSTEM OF TIMESTEP    " + std::to_string(step) +
         " IN STRESS PERIOD    " + std::to_string(period) + "\n"
         "     PERCENT ERROR = -0.00                PERCENT ERROR = 0.03\n";
}

const std::string LISTING =
    " MODEL TIME UNIT IS DAYS\n MODEL LENGTH UNIT IS METERS\n" + block(1, 1, "100.4649", "LAMI.", "9.82033") +
    "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP    1 IN STRESS PERIOD      1\n"
    " PERCENT DISCREPANCY =           0.01     PERCENT DISCREPANCY =           0.02\n"
    "TUBE   1 SWITCH LAM -> TURB: LAM_RE (   4289.    ) >= TCRITREY:   4000.\n" +
    block(2, 1, "100.5", "TURB.", "-43.5");

CfpResults read_text(const std::string& text, std::optional<ModelStep> step = std::nullopt) {
  MemorySource source(text);
  return read_cfp_results("m.lst", source, step);
}

TEST(CfpResults, KeepsTheLastBlockByDefault) {
  const CfpResults results = read_text(LISTING);
  EXPECT_EQ(results.step, ModelStep(2, 1));
  EXPECT_EQ(results.steps, (std::vector<ModelStep>{{1, 1}, {2, 1}}));
  EXPECT_EQ(results.length_unit, "METERS");
  EXPECT_EQ(results.time_unit, "DAYS");
  ASSERT_EQ(results.nodes.size(), 2u);
  EXPECT_EQ(results.nodes[0].head_text, "100.5");
  EXPECT_FALSE(results.nodes[0].fixed);
  EXPECT_TRUE(results.nodes[1].fixed);
  EXPECT_EQ(results.nodes[1].matrix_head, 100.0);
  ASSERT_EQ(results.tubes.size(), 1u);
  EXPECT_EQ(results.tubes[0].begin, 2);
  EXPECT_EQ(results.tubes[0].end, 1);
  EXPECT_TRUE(results.tubes[0].turbulent);
  EXPECT_EQ(results.tubes[0].flow, -43.5);
  // The model printed no budget for the last step.
  EXPECT_FALSE(results.model_discrepancy);
  EXPECT_EQ(results.conduit_discrepancy, "0.03");
}

TEST(CfpResults, KeepsTheStepAskedFor) {
  const CfpResults results = read_text(LISTING, ModelStep{1, 1});
  EXPECT_EQ(results.nodes[0].head_text, "100.4649");
  EXPECT_FALSE(results.tubes[0].turbulent);
  EXPECT_EQ(results.model_discrepancy, "0.02");
  EXPECT_EQ(results.conduit_discrepancy, "0.03");
}

// A budget heading without its percentages does not hide the blocks after it.
TEST(CfpResults, ReadsOnPastABudgetWithoutItsPercentages) {
  std::string listing = LISTING;
  listing.erase(listing.find(" PERCENT DISCREPANCY ="), listing.find("TUBE   1 SWITCH") -
                                                            listing.find(" PERCENT DISCREPANCY ="));
  const CfpResults results = read_text(listing);
  EXPECT_EQ(results.step, ModelStep(2, 1));
  EXPECT_EQ(results.steps.size(), 2u);
}

TEST(CfpResults, RefusesWhatIsNoResultOfAStep) {
  std::string misnumbered = LISTING;
  misnumbered.replace(misnumbered.find("    2  100.0    FIX"), 5, "    3");
  std::string short_row = LISTING;
  short_row.replace(short_row.find("   1   2   1   LAMI."), 20, "   1   2   1   FAST.");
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
       "m.lst, line 13: the node rows of the result block are not numbered 1, 2, 3 ... (node 2 "
       "expected)"},
      {short_row, std::nullopt,
       "m.lst, line 16: the row of tube 1 holds no nodes, regime (LAMI. or TURB.), flow and "
       "Reynolds number"},
      {LISTING.substr(0, LISTING.find("TUBE  B")), std::nullopt,
       "m.lst, line 14: the file ends within the result block of stress period/time step 1/1"},
  };
  for (const auto& c : cases) {
    testing::expect_failure([&] { read_text(c.text, c.step); }, c.message);
  }
}

} // namespace
} // namespace tubnet
