#pragma once

#include <cstdint>
#include <vector>

namespace tubnet {

// A stress period as the DIS file's period line gives it: PERLEN, NSTP and
// TSMULT, or the lengths of its steps where NSTP is below 0.
struct StressPeriod {
  double length = 0.0;
  std::int32_t steps = 0;
  double multiplier = 1.0;
  std::vector<double> step_lengths; // given one by one; else empty
};

// The time at the end of every time step of every period, from the start of
// the run, in the model's time unit, as the model computes it: with TSMULT
// 1 each step PERLEN / NSTP long; else the first PERLEN (TSMULT - 1) /
// (TSMULT^NSTP - 1) and each next TSMULT times the one before; or the
// lengths given. [period - 1][step - 1].
std::vector<std::vector<double>> step_end_times(const std::vector<StressPeriod>& periods);

} // namespace tubnet
