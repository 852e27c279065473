/*
 * Lays out an input inconsistency as fixed text lines: a heading, the message, then the node or
 * cell concerned, as the layout selects.
 */
#include "report/fatal_error_report.h"

#include <string>
#include <utility>

#include "text/text_file_writer.h"

namespace tubnet {

namespace {
constexpr std::size_t MESSAGE_WIDTH = 80;
} // namespace

void write_fatal_error(TextFileWriter& file, const InputInconsistency& inconsistency) {
  const auto& [message, layout, value1, value2, value3] = inconsistency;
  file.put_line("TUBNET EXECUTION STOPPED. ERROR MESSAGE:");
  std::string message_line(message.substr(0, MESSAGE_WIDTH));
  // A longer message was cut above and a shorter one is padded here, so the line is exactly 80
  // characters.
  message_line.resize(MESSAGE_WIDTH, ' ');
  file.put_line(message_line);
  if (layout == LAYOUT_NODE) {
    file.put_text("NODE        :");
    file.put_int(value1, 5);
    file.end_line();
  } else if (layout == LAYOUT_CELL) {
    // An upper plane of 3 gives a lower plane of 2, subtracted in 64 bits.
    const std::pair<const char*, std::int64_t> lines[] = {
        {"ROW        :", value1},
        {"COL        :", value2},
        {"UPPER PLANE:", value3},
        {"LOWER PLANE:", static_cast<std::int64_t>(value3) - 1},
    };
    for (const auto& [label, value] : lines) {
      file.put_text(label);
      file.put_int(value, 5);
      file.end_line();
    }
  }
}

} // namespace tubnet
