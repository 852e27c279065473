#include "fit/observations.h"

#include <gtest/gtest.h>

#include <string>

#include "fit/measured_fit.h"
#include "test_support.h"

namespace tubnet {
namespace {

Observations read_text(std::string_view text) {
  MemorySource source(text);
  return read_observations("gauge.csv", source);
}

// A gauge by date in litres per second, beside a head in feet: times counted
// from the run's start in the model's days, values in cubic metres a day
// and metres.
TEST(Observations, TakesDatesAndUnitsIntoTheModels) {
  Observations read = read_text("# the spring\ndate;Discharge 14 (l/s);head shaft (ft)\n"
                                "2024-05-01T12:00;1,5;100\n2024-05-03;;\n2024-05-02 06:00:00;2;\n");
  ASSERT_EQ(read.series.size(), 2u);
  EXPECT_EQ(read.series[0].name, "discharge 14");
  EXPECT_EQ(read.series[0].node.number, 14);
  EXPECT_EQ(read.series[1].node.name, "shaft");
  take_model_units(read, "2024-05-01", "METERS", "DAYS");
  EXPECT_EQ(read.times, (std::vector<double>{0.5, 2.0, 1.25}));
  EXPECT_DOUBLE_EQ(*read.series[0].values[0], 1.5 * 86.4);
  EXPECT_FALSE(read.series[0].values[1]);
  EXPECT_DOUBLE_EQ(*read.series[1].values[0], 30.48);
}

TEST(Observations, RefusesWhatItCannotTake) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"time,flow 14\n", "gauge.csv, line 1: the column \"flow 14\" is no measured series: name it "
                         "discharge NODE or head NODE, with its unit in brackets, such as "
                         "discharge 14 (l/s)"},
      {"discharge 14\n", "gauge.csv, line 1: the header names no column time or date"},
      {"date,discharge 14\n1.5.2024,2\n",
       "gauge.csv, line 2: \"1.5.2024\" is no date in ISO form (2024-05-01, 2024-05-01T06:30 or "
       "2024-05-01 06:30:00)"},
      {"date,discharge 14\n2023-02-29,2\n",
       "gauge.csv, line 2: \"2023-02-29\" is no date in ISO form (2024-05-01, 2024-05-01T06:30 "
       "or 2024-05-01 06:30:00)"},
      {"time,discharge 14 (gallons)\n1,2\n",
       "gauge.csv: the unit \"gallons\" of discharge 14 is not known; give one of l/s, l/min, "
       "m3/s, m3/min, m3/h, m3/d, ft3/s, cfs, ft3/d, gpm, or none for the model's units"},
      {"date,discharge 14\n2024-05-01,2\n",
       "gauge.csv: the measurements are given by date: give --start DATE, the date at which the "
       "model's run starts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    testing::expect_failure(
        [&] {
          Observations read = read_text(c.text);
          take_model_units(read, std::nullopt, "METERS", "DAYS");
        },
        c.message);
  }
}

// The computed discharge between the ends of the steps around each measured
// time; a time before the first step's end or after the last is left out.
TEST(Observations, TakeTheComputedSeriesAtTheMeasuredTimes) {
  CfpResults results;
  results.listing = "m.lst";
  results.length_unit = "METERS";
  results.time_unit = "DAYS";
  for (const auto& [time, flow] :
       {std::pair("1.0", "-10.0"), std::pair("2.0", "-20.0"), std::pair("4.0", "-40.0")}) {
    SeriesStep step;
    step.total_time = time;
    step.fixed_flows = {{14, flow}};
    results.series.steps.push_back(step);
  }
  // A time at the last step's end as a listing rounds it lies there.
  Observations read = read_text("time,discharge 14\n0.5,9\n1.5,16\n3,29\n4.00002,41\n5,50\n");
  take_model_units(read, std::nullopt, "METERS", "DAYS");
  const std::vector<SeriesFit> fits = fit_series(read, results, {14});
  ASSERT_EQ(fits.size(), 1u);
  EXPECT_EQ(fits[0].outside, 2u);
  ASSERT_EQ(fits[0].rows.size(), 3u);
  EXPECT_EQ(fits[0].rows[0].computed, 15.0);
  EXPECT_EQ(fits[0].rows[0].observation, "o1_2");
  EXPECT_EQ(fits[0].rows[1].computed, 30.0);
  EXPECT_EQ(fits[0].rows[2].computed, 40.0);
  testing::expect_failure([&] { fit_series(read, results, {5}); },
                          "gauge.csv: discharge 14: node 5 holds no fixed head in m.lst, so no "
                          "discharge through it is computed");
}

} // namespace
} // namespace tubnet
