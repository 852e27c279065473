#include "text/words.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace tubnet {

namespace {

bool separates(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

bool separates_split_record_words(char c) {
  return separates(c) || c == ',';
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Eight characters at a time: the rows of a listing hold long runs of
// blanks between their numbers. Each byte of a word is looked at once, with
// its high bit set where the byte answers, and the lowest such byte is the
// one sought (a byte's carry reaches only the bytes above it).
constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
constexpr bool EIGHT_AT_A_TIME = std::endian::native == std::endian::little;

std::uint64_t eight_at(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is not zero.
std::uint64_t nonzero_bytes(std::uint64_t word) {
  return (((word & ~HIGH_BITS) + ~HIGH_BITS) | word) & HIGH_BITS;
}

// The high bit of the lowest byte of `word` below 0x21 (and no other
// answer is used), or 0.
std::uint64_t control_or_blank_bytes(std::uint64_t word) {
  return (word - 0x21 * EVERY_BYTE) & ~word & HIGH_BITS;
}

std::size_t byte_of(std::uint64_t bits) {
  return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
}

// The end of the word that starts at `pos`: the first separator after it.
std::size_t word_end(std::string_view text, std::size_t pos) {
  if constexpr (EIGHT_AT_A_TIME) {
    while (pos + 8 <= text.size()) {
      const std::uint64_t found = control_or_blank_bytes(eight_at(text.data() + pos));
      if (found == 0) {
        pos += 8;
        continue;
      }
      pos += byte_of(found);
      if (separates(text[pos])) {
        return pos;
      }
      ++pos; // another control character, part of the word
    }
  }
  while (pos < text.size() && !separates(text[pos])) {
    ++pos;
  }
  return pos;
}

} // namespace

std::size_t skip_spaces(std::string_view text, std::size_t pos) {
  if constexpr (EIGHT_AT_A_TIME) {
    for (; pos + 8 <= text.size(); pos += 8) {
      const std::uint64_t found = nonzero_bytes(eight_at(text.data() + pos) ^ (' ' * EVERY_BYTE));
      if (found != 0) {
        return pos + byte_of(found);
      }
    }
  }
  while (pos < text.size() && text[pos] == ' ') {
    ++pos;
  }
  return pos;
}

std::string_view take_word(std::string_view& rest) {
  // Most separators are blanks, passed over by the quicker search first.
  std::size_t pos = skip_spaces(rest, 0);
  while (pos < rest.size() && separates(rest[pos])) {
    pos = skip_spaces(rest, pos + 1);
  }
  const std::size_t start = pos;
  pos = word_end(rest, pos);
  const std::string_view word = rest.substr(start, pos - start);
  rest.remove_prefix(pos);
  return word;
}

std::string_view last_word(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && separates(line[end - 1])) {
    --end;
  }
  std::size_t start = end;
  while (start > 0 && !separates(line[start - 1])) {
    --start;
  }
  return line.substr(start, end - start);
}

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::string_view word = take_word(line); !word.empty(); word = take_word(line)) {
    words.push_back(word);
  }
  return words;
}

bool is_blank(std::string_view line) {
  // A loop of its own: the search for any of a set of characters looks each
  // one up in the set, which made this a tenth of reading a listing.
  return std::all_of(line.begin(), line.end(), separates);
}

std::vector<std::string> split_record_words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && separates_split_record_words(line[pos])) {
      ++pos;
    }
    if (pos == line.size() || line[pos] == '#') {
      return words;
    }
    if (line[pos] == '\'' || line[pos] == '"') {
      const char quote = line[pos];
      const std::size_t end = line.find(quote, pos + 1);
      const std::size_t stop = end == std::string_view::npos ? line.size() : end;
      words.emplace_back(line.substr(pos + 1, stop - pos - 1));
      pos = end == std::string_view::npos ? line.size() : end + 1;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !separates_split_record_words(line[pos])) {
      ++pos;
    }
    words.emplace_back(line.substr(start, pos - start));
  }
}

std::vector<std::string> split_delimited(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && trimmed(fields.back()).empty()) {
      fields.back().clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (std::string& field : fields) {
    field = std::string(trimmed(field));
  }
  return fields;
}


} // namespace tubnet
