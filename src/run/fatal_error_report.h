#pragma once

#include <cstdint>
#include <string_view>

namespace tubnet {

// What follows the message line of the error file.
enum ErrorLayout {
  LAYOUT_MESSAGE = 0, // nothing
  LAYOUT_CELL = 1,    // row, column, upper plane and the plane below it
  LAYOUT_NODE = 2,    // node number
};

inline constexpr const char* ERROR_FILE_NAME = "TUBNET_ERROR.LST";

// Thrown once the error file is written; only the entry point catches it, and
// the run ends there with exit status 0 and nothing on the console.
struct FatalErrorReported {};

// Writes the error file for an input inconsistency and ends the run.
// value1 to value3: row, column, upper plane for LAYOUT_CELL; the node number
// in value1 for LAYOUT_NODE; unused values are ignored.
[[noreturn]] void report_fatal_error(std::string_view message, ErrorLayout layout,
                                     std::int32_t value1, std::int32_t value2, std::int32_t value3);

} // namespace tubnet
