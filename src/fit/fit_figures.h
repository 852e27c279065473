#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tubnet {

// How well a computed series follows a measured one, from the pairs of the
// measured times (each with its measured and computed value):
struct FitFigures {
  std::size_t count = 0; // of the pairs used
  // Nash-Sutcliffe efficiency: 1 less the squared residuals over the
  // measurements' squared deviations from their mean (1 is a perfect fit, 0
  // no better than the mean); none where the measurements do not vary.
  std::optional<double> nash_sutcliffe;
  // Kling-Gupta efficiency, 1 less the distance from 1 of its correlation r,
  // variability alpha (the computed standard deviation over the measured)
  // and bias beta (the computed mean over the measured); none where a term
  // has none.
  std::optional<double> kling_gupta;
  std::optional<double> correlation;
  std::optional<double> variability;
  std::optional<double> bias_ratio;
  double root_mean_square_error = 0.0;
  double mean_bias = 0.0;                  // computed less measured, on average
  std::optional<double> mean_bias_percent; // of the measured mean
  // The largest measured value and its time, and the same of the computed.
  double measured_peak = 0.0;
  double measured_peak_time = 0.0;
  double computed_peak = 0.0;
  double computed_peak_time = 0.0;
};

// The figures of the pairs (`times`, `measured`, `computed`, of one length,
// at least one pair). The computed peak is that of `peak_values` at
// `peak_times`, the computed series at its own steps; where those are
// empty, that of `computed`.
FitFigures fit_figures(const std::vector<double>& times, const std::vector<double>& measured,
                       const std::vector<double>& computed,
                       const std::vector<double>& peak_times = {},
                       const std::vector<double>& peak_values = {});

} // namespace tubnet
