#pragma once

namespace tubnet {

// A tab counts as a blank wherever the input is read.
inline bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A blank (or tab) or a comma ends a word of the input.
inline bool ends_word(char c) {
  return is_blank(c) || c == ',';
}

} // namespace tubnet
