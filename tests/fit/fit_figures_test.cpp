#include "fit/fit_figures.h"

#include <gtest/gtest.h>

namespace tubnet {
namespace {

// Four measured values 1 to 4 a day apart and computed values 1.5, 2, 2.5
// and 4.5, the figures worked out by hand: squared residuals 0.75 over
// squared deviations 5 (NSE 0.85); covariance 4.75 over the root of 5 and
// 5.1875 (r 0.932674); alpha the root of 5.1875 / 5, beta 2.625 / 2.5.
TEST(FitFigures, EqualThoseWorkedOutByHand) {
  const FitFigures f = fit_figures({1, 2, 3, 4}, {1, 2, 3, 4}, {1.5, 2, 2.5, 4.5});
  EXPECT_EQ(f.count, 4u);
  ASSERT_TRUE(f.nash_sutcliffe && f.kling_gupta && f.correlation && f.variability && f.bias_ratio &&
              f.mean_bias_percent);
  EXPECT_NEAR(*f.nash_sutcliffe, 0.85, 1e-12);
  EXPECT_NEAR(*f.correlation, 0.932674, 1e-6);
  EXPECT_NEAR(*f.variability, 1.018577, 1e-6);
  EXPECT_NEAR(*f.bias_ratio, 1.05, 1e-12);
  EXPECT_NEAR(*f.kling_gupta, 0.914105, 1e-6);
  EXPECT_NEAR(f.root_mean_square_error, 0.4330127, 1e-7);
  EXPECT_NEAR(f.mean_bias, 0.125, 1e-12);
  EXPECT_NEAR(*f.mean_bias_percent, 5.0, 1e-12);
  EXPECT_EQ(f.measured_peak, 4.0);
  EXPECT_EQ(f.measured_peak_time, 4.0);
  EXPECT_EQ(f.computed_peak, 4.5);
  EXPECT_EQ(f.computed_peak_time, 4.0);
}

// The computed peak of the series at its own steps, where they are given;
// no efficiency where the measurements do not vary.
TEST(FitFigures, TakeThePeakOfTheStepsAndLeaveOutWhatIsUndefined) {
  const FitFigures f = fit_figures({1, 3}, {2, 2}, {2, 2}, {1, 2, 3}, {2, 7, 2});
  EXPECT_EQ(f.computed_peak, 7.0);
  EXPECT_EQ(f.computed_peak_time, 2.0);
  EXPECT_FALSE(f.nash_sutcliffe);
  EXPECT_FALSE(f.kling_gupta);
  EXPECT_EQ(f.root_mean_square_error, 0.0);
}

} // namespace
} // namespace tubnet
