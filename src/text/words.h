#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/eight_bytes.h"

namespace tubnet {

// The words of a line: the runs of characters between blanks and tabs.
std::vector<std::string_view> split_words(std::string_view line);

// A blank, a tab or a CR ends a word of a line.
inline bool separates_word(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The first position from `pos` on that does not hold a blank (' '), or
// the size of `text`.
inline std::size_t skip_spaces(std::string_view text, std::size_t pos) {
  if constexpr (eight_bytes::AT_A_TIME) {
    for (; pos + 8 <= text.size(); pos += 8) {
      const std::uint64_t found = eight_bytes::bytes_other_than(eight_bytes::load(&text[pos]), ' ');
      if (found != 0) {
        return pos + eight_bytes::first_byte(found);
      }
    }
  }
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  return pos;
}

// The end of the word that starts at `pos`: the first separator after it.
inline std::size_t word_end(std::string_view text, std::size_t pos) {
  if constexpr (eight_bytes::AT_A_TIME) {
    while (pos + 8 <= text.size()) {
      const std::uint64_t found =
          eight_bytes::blank_or_control_bytes(eight_bytes::load(&text[pos]));
      if (found == 0) {
        pos += 8;
        continue;
      }
      pos += eight_bytes::first_byte(found);
      if (separates_word(text[pos])) {
        return pos;
      }
      ++pos; // another control character, part of the word
    }
  }
  while (pos < text.size() && !separates_word(text[pos])) {
    ++pos;
  }
  return pos;
}

// The first word of `rest`, taken off it; empty when none is left. For a
// long line of which only the first words are wanted.
inline std::string_view take_word(std::string_view& rest) {
  // Most separators are blanks, passed over by the quicker search first.
  std::size_t pos = skip_spaces(rest, 0);
  while (pos < rest.size() && separates_word(rest[pos])) {
    pos = skip_spaces(rest, pos + 1);
  }
  const std::size_t start = pos;
  pos = word_end(rest, pos);
  const std::string_view word = rest.substr(start, pos - start);
  rest.remove_prefix(pos);
  return word;
}

// The last word of `line`; empty when it has none.
std::string_view last_word(std::string_view line);

// The words of a record line as the model splits them: separated by blanks,
// tabs or commas; a word that starts with ' or " runs to the matching quote,
// which is not part of it. A word that starts with # and everything after
// it are a comment and left out.
std::vector<std::string> split_record_words(std::string_view line);

// `text` without the blanks, tabs and CRs around it.
std::string_view trimmed(std::string_view text);

// Whether `line` holds nothing but blanks, tabs and CRs (a word of a line
// ends at each; see is_blank of characters.h for the characters of INPUT.DAT).
bool is_blank_line(std::string_view line);

} // namespace tubnet
