#include "results/result_series.h"

#include <gtest/gtest.h>

#include <string>

#include "results/cfp_results.h"
#include "results/model_units.h"
#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

// A result block of two nodes, the second a fixed head with its flow in the
// last column, and one tube.
std::string block(int period, int step, const char* head, const char* fixed_flow) {
  return std::string(" CFPM1 RESULTS ++++\n\n STRESS PERIOD/TIME STEP           ") +
         std::to_string(period) + "           " + std::to_string(step) +
         "\n\nNODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]      QLH             QFIX\n"
         "    1  " +
         head +
         "          100.5210        -8.820328         0.000000     0.000000\n"
         "    2  100.0    FIX      100.0000         0.000000         0.000000     " +
         fixed_flow +
         "\n\nTUBE  B  E  FLOW          Q [M^3/D]       DIAM.[M]        LEN.[M]        RE\n"
         "   1   1   2   LAMI.        9.82033        0.07000      100.00125     1672.77968\n\n";
}

// The time summary after a step, as the model writes it.
std::string summary(int period, int step, const char* days) {
  return "          TIME SUMMARY AT END OF TIME STEP     " + std::to_string(step) +
         " IN STRESS PERIOD      " + std::to_string(period) +
         "\n                    SECONDS     MINUTES      HOURS       DAYS        YEARS\n"
         "                    -----------------------------------------------------------\n"
         "   TIME STEP LENGTH  86400.      1440.0      24.000      1.0000     2.73785E-03\n"
         "         TOTAL TIME  86400.      1440.0      24.000      " +
         days + "     2.73785E-03\n\n";
}

const std::string UNITS = " MODEL TIME UNIT IS DAYS\n MODEL LENGTH UNIT IS METERS\n";

CfpResults read_text(const std::string& text, std::vector<std::int32_t> head_nodes = {1},
                     std::optional<ModelStep> step = std::nullopt) {
  MemorySource source(text);
  return read_cfp_results("m.lst", source, step, head_nodes);
}

// Every step's total time in the model's unit, its fixed heads' flows and
// the heads asked for, as the listing writes them; a step without a time
// summary has no time.
TEST(ResultSeries, TakesEveryStepAsTheListingWritesIt) {
  const CfpResults results =
      read_text(UNITS + block(1, 1, "100.4649", "-83.98117") + summary(1, 1, "1.0000") +
                    block(2, 1, "100.5", "-96.41250") + block(2, 2, "100.6", "0.000000") +
                    summary(2, 2, "11.000"),
                {1, 2}, ModelStep{2, 1});
  const std::vector<SeriesStep>& steps = results.series.steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_TRUE(results.series.time_unit_found);
  EXPECT_EQ(steps[0].step, ModelStep(1, 1));
  EXPECT_EQ(steps[0].total_time, "1.0000");
  EXPECT_EQ(steps[1].total_time, "");
  EXPECT_EQ(steps[2].total_time, "11.000");
  EXPECT_EQ(steps[1].fixed_flows,
            (std::vector<std::pair<std::int32_t, std::string>>{{2, "-96.41250"}}));
  EXPECT_EQ(steps[2].heads, (std::vector<std::string>{"100.6", "100.0"}));
  EXPECT_EQ(results.series.fixed_nodes(), std::vector<std::int32_t>{2});
  // The block drawn is the one asked for.
  EXPECT_EQ(results.nodes[0].head.value, 100.5);
}

// A listing cut within its last line, as while the model writes it: the
// line is not read, so a total time cut short is no time.
TEST(ResultSeries, TakesNoValueFromALineCutShort) {
  const std::string whole = UNITS + block(1, 1, "100.4649", "-83.98117") + summary(1, 1, "1.0000") +
                            block(2, 1, "100.5", "-96.41250") + summary(2, 1, "11.000");
  const CfpResults cut = read_text(whole.substr(0, whole.rfind("11.000") + 1));
  ASSERT_EQ(cut.series.steps.size(), 2u);
  EXPECT_EQ(cut.series.steps[1].total_time, "");
  EXPECT_EQ(cut.cut_line, 35);
  EXPECT_EQ(read_text(whole).cut_line, 0);
}

TEST(ResultSeries, HasNoTimesWhereTheListingNamesNoTimeUnit) {
  const CfpResults results =
      read_text(block(1, 1, "100.4649", "-83.98117") + summary(1, 1, "1.0000"));
  EXPECT_FALSE(results.series.time_unit_found);
  EXPECT_EQ(results.series.steps[0].total_time, "");
}

// Of the blocks not drawn, the rows are checked for their order and fields,
// and only the values of the series are read as numbers.
TEST(ResultSeries, RefusesWhatBreaksTheSeries) {
  const std::string fewer_nodes =
      UNITS + block(1, 1, "100.4649", "-83.98117") +
      " CFPM1 RESULTS ++++\n\n STRESS PERIOD/TIME STEP           2           1\n\n"
      "NODE#  NODE HEAD[M]   MATRIX HEAD [M] EXCHANGE [M^3/D]\n"
      "    1  100.5          100.5210        -8.820328\n\n"
      "TUBE  B  E  FLOW\n"
      "   1   1   2   LAMI.        9.82033        0.07000      100.00125     1672.77968\n\n";
  const struct {
    std::string text;
    std::vector<std::int32_t> head_nodes;
    const char* message;
  } cases[] = {
      {fewer_nodes,
       {1},
       "m.lst, line 14: the result block of stress period/time step 2/1 holds 1 node and 1 "
       "tube, the first block 2 and 1: the listing holds runs of different networks"},
      {UNITS + block(1, 1, "100.4649", "-83.98117"),
       {3},
       "m.lst, line 3: the result block holds 2 nodes, no node 3"},
      {UNITS + block(1, 1, "1OO.4649", "-83.98117") + block(2, 1, "100.5", "-96.41250"),
       {1},
       "m.lst, line 8: the row of node 1 holds no conduit head, matrix head and exchange"},
      {UNITS + block(1, 1, "100.4649", "-83.98117") + block(2, 1, "100.5", "-96.4l250"),
       {},
       "m.lst, line 20: the row of node 2 holds no conduit head, matrix head and exchange"},
  };
  for (const auto& c : cases) {
    testing::expect_failure([&] { read_text(c.text, c.head_nodes); }, c.message);
  }
  // A number of a block not drawn that the series does not take is not read.
  EXPECT_NO_THROW(read_text(
      UNITS + block(1, 1, "1OO.4649", "-83.98117") + block(2, 1, "100.5", "-96.41250"), {}));
}

TEST(ResultSeries, TurnsTheSignOfTheFlowThroughAFixedHead) {
  const struct {
    const char* listed;
    const char* outflow;
  } cases[] = {
      {"-43344.87", "43344.87"},
      {"12.5", "-12.5"},
      {"+3.0", "-3.0"},
      {"0.000000", "0.000000"},
      {"-0.0000E+05", "-0.0000E+05"},
      {"***********", "***********"},
      {"1.5E-03", "-1.5E-03"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(outflow_text(c.listed), c.outflow) << c.listed;
  }
}

TEST(ModelUnits, WritesTheUnitsTheListingNames) {
  EXPECT_EQ(flow_symbol("METERS", "DAYS"), "m³/d");
  EXPECT_EQ(flow_symbol("FEET", "SECONDS", true), "ft3/s");
  EXPECT_EQ(flow_symbol("METERS", ""), "model units");
  EXPECT_EQ(length_symbol("CENTIMETERS"), "cm");
  EXPECT_EQ(time_symbol("UNDEFINED"), "undefined");
  EXPECT_EQ(time_name("YEARS"), "years");
  EXPECT_EQ(time_name(""), "model time units");
}

} // namespace
} // namespace tubnet
