/*
 * Joins file, place, problem and hint into one message and throws it as a Failure, so control does
 * not come back to the caller.
 */
#include "input/input_failure.h"

#include "text/failure.h"
#include "text/quoted_text.h"

namespace tubnet {

void fail_on_input_text(const std::string& file, std::int64_t line, std::string_view text,
                        std::string_view problem, std::string_view place, std::string_view hint) {
  std::string message = Failure::where(file, line) + quote_text(text) + " ";
  message += problem;
  message += " (";
  message += place;
  message += ")";
  // The line break belongs to the hint: without one the message stays a single line.
  if (!hint.empty()) {
    message += '\n';
    message += hint;
  }
  throw Failure(message);
}

void fail_on_input_end(const std::string& file, std::string_view what, std::string_view hint) {
  std::string message = file;
  message += ": the file ends before ";
  message += what;
  if (!hint.empty()) {
    message += '\n';
    message += hint;
  }
  throw Failure(message);
}

} // namespace tubnet
