#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tubnet {

// The values of CFP that a conduit's line gives its pipes and nodes, as a
// trace file's properties or columns name them: each pipe's diameter,
// tortuosity, roughness and critical Reynolds numbers, and each node's
// exchange coefficient with the matrix.
enum class ConduitValue {
  diameter,
  tortuosity,
  roughness,
  reynolds_lower,
  reynolds_upper,
  exchange,
};
inline constexpr std::size_t CONDUIT_VALUE_KINDS = 6;
inline constexpr std::array<const char*, CONDUIT_VALUE_KINDS> CONDUIT_VALUE_NAMES = {
    "diameter", "tortuosity", "roughness", "reynolds_lower", "reynolds_upper", "exchange"};

// The values a line gives; those it does not give come from elsewhere.
struct ConduitValues {
  std::array<std::optional<double>, CONDUIT_VALUE_KINDS> given;

  std::optional<double>& operator[](ConduitValue kind) {
    return given[static_cast<std::size_t>(kind)];
  }
  const std::optional<double>& operator[](ConduitValue kind) const {
    return given[static_cast<std::size_t>(kind)];
  }
};

// What is wrong with `value` as a value of `kind`, as a message ends it:
// "the diameter 0 is not above 0"; empty when nothing is.
std::string conduit_value_problem(ConduitValue kind, double value);

// The same for the share of a cell's recharge that goes straight into its
// node: "the recharge 1.5 is not a share from 0 to 1".
std::string recharge_share_problem(double value);

} // namespace tubnet
