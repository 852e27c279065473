#include "input/input_failure.h"

#include "text/failure.h"

namespace tubnet {

namespace {
constexpr std::size_t SHOWN_CHARACTERS = 40;
} // namespace

std::string quote_input_text(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < SHOWN_CHARACTERS; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      quoted += "\\x";
      quoted += HEX_DIGITS[byte >> 4];
      quoted += HEX_DIGITS[byte & 0xF];
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  if (text.size() > SHOWN_CHARACTERS) {
    quoted += "...";
  }
  quoted += '"';
  return quoted;
}

void fail_on_input_text(std::int64_t line, std::string_view text, std::string_view problem,
                        std::string_view place) {
  std::string message = INPUT_FILE_NAME;
  message += ", line " + std::to_string(line) + ": " + quote_input_text(text) + " ";
  message += problem;
  message += " (";
  message += place;
  message += ")";
  throw Failure(message);
}

void fail_on_input_end(std::string_view what) {
  std::string message = INPUT_FILE_NAME;
  message += ": the file ends before ";
  message += what;
  throw Failure(message);
}

} // namespace tubnet
