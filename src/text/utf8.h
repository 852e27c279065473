#pragma once

#include <cstddef>
#include <string_view>

namespace tubnet {

// The length of the UTF-8 sequence of a character that starts at `at` (1 for
// ASCII), or 0 where the bytes there are no such sequence.
inline std::size_t utf8_length_at(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) {
    return 1;
  }
  const std::size_t length = byte >= 0xF0 && byte < 0xF5   ? 4
                             : byte >= 0xE0 && byte < 0xF0 ? 3
                             : byte >= 0xC2 && byte < 0xE0 ? 2
                                                           : 0;
  if (length == 0 || at + length > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return length;
}

// Whether `text` is UTF-8 throughout.
inline bool is_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_length_at(text, at);
    if (length == 0) {
      return false;
    }
    at += length;
  }
  return true;
}

} // namespace tubnet
