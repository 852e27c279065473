/*
 * Builds the shared pieces of messages by joining names and numbers.
 */
#include "text/message_text.h"

namespace tubnet {

std::string line_of_file(const std::string& file, std::int64_t line) {
  return file + ", line " + std::to_string(line) + ": ";
}

std::string warning_of_file(const std::string& file, std::int64_t line) {
  // A line of 0 or less leaves the line out.
  return (line > 0 ? line_of_file(file, line) : file + ": ") + "warning: ";
}

std::string counted(std::int64_t count, const std::string& noun) {
  // Zero takes the s too: "0 nodes".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string cell_text(std::int32_t row, std::int32_t column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

} // namespace tubnet
