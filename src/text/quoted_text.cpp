/*
 * Makes input text fit for a one-line message: quote_text cuts first and escapes afterwards, so no
 * \xHH is split and 40 control bytes still show as 160 characters.
 */
#include "text/quoted_text.h"

namespace tubnet {

namespace {
constexpr std::size_t SHOWN_CHARACTERS = 40;
} // namespace

std::string spelled_out(std::string_view text) {
  static constexpr char HEX_DIGITS[] = "0123456789ABCDEF";
  std::string shown;
  for (const char letter : text) {
    // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass for a
    // control character.
    const auto byte = static_cast<unsigned char>(letter);
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x";
      shown += HEX_DIGITS[byte >> 4];
      shown += HEX_DIGITS[byte & 0xF];
    } else {
      shown += letter;
    }
  }
  return shown;
}

std::string quote_text(std::string_view text) {
  std::string quoted = "\"";
  quoted += spelled_out(text.substr(0, SHOWN_CHARACTERS));
  quoted += text.size() > SHOWN_CHARACTERS ? "...\"" : "\"";
  return quoted;
}

} // namespace tubnet
