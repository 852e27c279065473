#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tubnet {

// What follows the message line of the error file.
enum ErrorLayout {
  LAYOUT_MESSAGE = 0, // nothing
  LAYOUT_CELL = 1,    // row, column, upper plane and the plane below it
  LAYOUT_NODE = 2,    // node number
};

// An inconsistency of the input that a stage has found. The stage throws it
// and does nothing more; the run ends by writing it to the error file.
// value1 to value3: row, column, upper plane for LAYOUT_CELL; the node number
// in value1 for LAYOUT_NODE; unused values are 0.
struct InputInconsistency {
  std::string message; // at most 80 characters
  ErrorLayout layout = LAYOUT_MESSAGE;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t value3 = 0;

  bool operator==(const InputInconsistency&) const = default;
};

[[noreturn]] inline void raise_input_inconsistency(std::string message, ErrorLayout layout,
                                                   std::int32_t value1, std::int32_t value2,
                                                   std::int32_t value3) {
  throw InputInconsistency{std::move(message), layout, value1, value2, value3};
}

// The inconsistency in one line, as the error file shows it, e.g.
//   TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL: ROW 4, COL 12, UPPER PLANE 3, LOWER PLANE 2
std::string describe_inconsistency(const InputInconsistency& inconsistency);

} // namespace tubnet
