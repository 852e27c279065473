#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/characters.h"

namespace tubnet {

// One value of a free-form read.
struct Value {
  enum class Kind {
    word,  // a word, or a text in apostrophes or quotation marks
    empty, // an empty value: its target stays as it is
    slash, // a slash ended the read: this and every later target stay as they are
  };
  Kind kind = Kind::word;
  // The word, or the quoted text without its delimiters. For an empty value or
  // a slash, the characters that made it ("," or "3*" or "/").
  std::string_view text;
  // The value as the line gives it, with its repeat count and delimiters:
  // what a message quotes.
  std::string_view written;
  bool quoted = false;
  std::int64_t line = 0; // line of the text the value came from, from 1
};

// Scans the value that starts at `pos` of `line`, which holds neither a blank
// nor a comma nor a slash: a word, a quoted text, or a repeat `n*v` or `n*`.
// Moves `pos` past it. For a repeat, `repeat` receives n and `value` the value
// repeated; otherwise `repeat` is 1. A quoted text with doubled delimiters is
// unfolded into `scratch`, which `value.text` then points into. With
// `slash_ends_word`, a slash ends a word as a blank does, as it does in a
// Fortran list-directed read.
void scan_value(std::string_view line, std::size_t& pos, Value& value, std::uint64_t& repeat,
                std::string& scratch, bool slash_ends_word = false);

// The first value of a piece of text, read by the rules of a line of its own:
// false when the text holds no value at all.
bool first_value_of_text(std::string_view text, Value& value, std::string& scratch);

} // namespace tubnet
