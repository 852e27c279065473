/*
 * Tests a single number against the range for its kind and builds the refusal text only when it
 * fails, so callers take an empty string as a pass.
 */
#include "model/conduit_values.h"

#include <cmath>

#include "text/shortest_text.h"

namespace tubnet {

std::string conduit_value_problem(ConduitValue kind, double value) {
  const char* needed = nullptr;
  switch (kind) {
  case ConduitValue::diameter:
    needed = value > 0.0 ? nullptr : "above 0";
    break;
  case ConduitValue::tortuosity:
    needed = value >= 1.0 ? nullptr : "1 or more";
    break;
  case ConduitValue::roughness:
    needed = value != 0.0 ? nullptr : "a length, or below 0 a share of the diameter";
    break;
  case ConduitValue::reynolds_lower:
  case ConduitValue::reynolds_upper:
    needed = value > 0.0 ? nullptr : "a Reynolds number above 0";
    break;
  case ConduitValue::exchange:
    needed = value >= 0.0 ? nullptr : "0 or more";
    break;
  }
  // Comes after the switch to override it: infinity passes as a diameter and NaN passes the
  // roughness test.
  if (!std::isfinite(value)) {
    needed = "a finite number";
  }
  // The enumerator indexes the names, so both must keep the same order.
  return needed == nullptr
             ? std::string()
             : std::string("the ") + CONDUIT_VALUE_NAMES[static_cast<std::size_t>(kind)] + " " +
                   shortest_text(value) + " is not " + needed;
}

std::string recharge_share_problem(double value) {
  // NaN fails both comparisons and is refused here too.
  return value >= 0.0 && value <= 1.0
             ? std::string()
             : "the recharge " + shortest_text(value) + " is not a share from 0 to 1";
}

} // namespace tubnet
