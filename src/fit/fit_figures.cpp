/*
 * Compares paired values in two passes: the first finds the means, the second sums the squares and
 * products around them. Each ratio is set only where its divisor is not zero, and the peaks are
 * searched last, on their own.
 */
#include "fit/fit_figures.h"

#include <algorithm>
#include <cmath>

namespace tubnet {

FitFigures fit_figures(const std::vector<double>& times, const std::vector<double>& measured,
                       const std::vector<double>& computed, const std::vector<double>& peak_times,
                       const std::vector<double>& peak_values) {
  FitFigures figures;
  const std::size_t n = measured.size();
  figures.count = n;
  double measured_mean = 0.0;
  double computed_mean = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    measured_mean += measured[i];
    computed_mean += computed[i];
  }
  // At least one pair is required, here and for the peaks below.
  measured_mean /= static_cast<double>(n);
  computed_mean /= static_cast<double>(n);
  double squared_residuals = 0.0;
  double measured_spread = 0.0; // squared deviations from the mean
  double computed_spread = 0.0;
  double covariance = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double residual = computed[i] - measured[i];
    squared_residuals += residual * residual;
    measured_spread += (measured[i] - measured_mean) * (measured[i] - measured_mean);
    computed_spread += (computed[i] - computed_mean) * (computed[i] - computed_mean);
    covariance += (measured[i] - measured_mean) * (computed[i] - computed_mean);
  }
  figures.root_mean_square_error = std::sqrt(squared_residuals / static_cast<double>(n));
  figures.mean_bias = computed_mean - measured_mean;
  if (measured_mean != 0.0) {
    figures.mean_bias_percent = 100.0 * figures.mean_bias / measured_mean;
    figures.bias_ratio = computed_mean / measured_mean;
  }
  if (measured_spread > 0.0) {
    // Measured 1, 2, 3 against computed 2, 2, 2 gives squared residuals of 2 and a spread of 2,
    // hence an efficiency of 0.
    figures.nash_sutcliffe = 1.0 - squared_residuals / measured_spread;
    // The number of pairs cancels out of both standard deviations, so the plain sums are enough.
    figures.variability = std::sqrt(computed_spread / measured_spread);
    // A constant computed series has variability 0 but no correlation, and so no Kling-Gupta
    // value.
    if (computed_spread > 0.0) {
      figures.correlation = covariance / std::sqrt(measured_spread * computed_spread);
    }
  }
  if (figures.correlation && figures.variability && figures.bias_ratio) {
    figures.kling_gupta = 1.0 - std::sqrt(std::pow(*figures.correlation - 1.0, 2) +
                                          std::pow(*figures.variability - 1.0, 2) +
                                          std::pow(*figures.bias_ratio - 1.0, 2));
  }
  // Among equal maxima the first is taken, so the time is that of the earliest.
  const auto peak = std::max_element(measured.begin(), measured.end()) - measured.begin();
  figures.measured_peak = measured[static_cast<std::size_t>(peak)];
  figures.measured_peak_time = times[static_cast<std::size_t>(peak)];
  // Values and times must switch together, as one index reads both.
  const std::vector<double>& values = peak_values.empty() ? computed : peak_values;
  const std::vector<double>& at = peak_values.empty() ? times : peak_times;
  const auto computed_peak = std::max_element(values.begin(), values.end()) - values.begin();
  figures.computed_peak = values[static_cast<std::size_t>(computed_peak)];
  figures.computed_peak_time = at[static_cast<std::size_t>(computed_peak)];
  return figures;
}

} // namespace tubnet
