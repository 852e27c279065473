/*
 * Copies at most the first 40 bytes between quotation marks, so a newline shows as \x0A; longer
 * input gets "..." before the closing mark.
 */
#include "text/quoted_text.h"

namespace tubnet {

namespace {
constexpr std::size_t SHOWN_CHARACTERS = 40;
} // namespace

std::string quote_text(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size() && i < SHOWN_CHARACTERS; ++i) {
    // Where char is signed, bytes above 0x7F would otherwise be negative and pass for control
    // characters.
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

} // namespace tubnet
