/*
 * Turns stress periods into step end times with one running clock, carried from period to period,
 * so the periods must come in run order.
 */
#include "modflow/step_times.h"

#include <cmath>

namespace tubnet {

std::vector<std::vector<double>> step_end_times(const std::vector<StressPeriod>& periods) {
  std::vector<std::vector<double>> ends;
  double time = 0.0;
  for (const StressPeriod& period : periods) {
    std::vector<double>& steps = ends.emplace_back();
    if (!period.step_lengths.empty()) {
      for (const double length : period.step_lengths) {
        time += length;
        steps.push_back(time);
      }
      continue;
    }
    // A multiplier of 1 would make the second formula 0 / 0. Length 70, 3 steps, multiplier 2: 70
    // / 7 = 10, then 20 and 40, ending at 10, 30, 70.
    double length = period.multiplier == 1.0
                        ? period.length / period.steps
                        : period.length * (period.multiplier - 1.0) /
                              (std::pow(period.multiplier, period.steps) - 1.0);
    for (std::int32_t k = 0; k < period.steps; ++k) {
      time += length;
      steps.push_back(time);
      length *= period.multiplier;
    }
  }
  return ends;
}

} // namespace tubnet
