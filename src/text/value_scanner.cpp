/*
 * Splits free-form input into values, one per call, moving the caller's position forward.
 * scan_value notes where the value starts, lets scan_value_of separate a repeat count from what it
 * repeats, and records the whole span as written. Plain and quoted texts both end up in
 * scan_word_or_quoted. Results are views into the line, or into the scratch string when a quoted
 * text had to be unfolded, so both must outlive the value and stay unchanged while it is used.
 */
#include "text/value_scanner.h"

#include <algorithm>

namespace tubnet {

namespace {

// Largest repeat count taken as one; longer digit runs make an ordinary word.
constexpr std::size_t MAX_REPEAT_DIGITS = 18;

// Whether `c` ends a word: a blank or a comma, and with `slash_ends_word` a
// slash as well.
bool ends_value_word(char c, bool slash_ends_word) {
  return ends_word(c) || (slash_ends_word && c == '/');
}

void scan_word_or_quoted(std::string_view line, std::size_t& pos, Value& value,
                         std::string& scratch, bool slash_ends_word) {
  const char delimiter = line[pos];
  if (delimiter != '\'' && delimiter != '"') {
    const std::size_t start = pos;
    while (pos < line.size() && !ends_value_word(line[pos], slash_ends_word)) {
      ++pos;
    }
    value.kind = Value::Kind::word;
    value.text = line.substr(start, pos - start);
    value.quoted = false;
    return;
  }
  // A quoted text ends at a lone delimiter, or at the end of its line; a
  // doubled delimiter inside stands for one.
  ++pos;
  const std::size_t start = pos;
  bool doubled = false;
  std::size_t stop = line.size();
  while (pos < line.size()) {
    if (line[pos] == delimiter) {
      // A doubled delimiter is stepped over as a pair, so its second half cannot be taken for the
      // closing one.
      if (pos + 1 < line.size() && line[pos + 1] == delimiter) {
        doubled = true;
        pos += 2;
        continue;
      }
      stop = pos;
      ++pos;
      break;
    }
    ++pos;
  }
  value.kind = Value::Kind::word;
  value.quoted = true;
  if (!doubled) {
    value.text = line.substr(start, stop - start);
    return;
  }
  scratch.clear();
  // Before stop, delimiters occur just in pairs, so skipping one after each copied delimiter turns
  // 'it''s' into it's.
  for (std::size_t i = start; i < stop; ++i) {
    scratch.push_back(line[i]);
    if (line[i] == delimiter) {
      ++i;
    }
  }
  value.text = scratch;
}

// Reads line[pos] unchecked, so pos must lie inside the line. A value that opens with a delimiter
// is never a repeat, even with a star inside.
void scan_value_of(std::string_view line, std::size_t& pos, Value& value, std::uint64_t& repeat,
                   std::string& scratch, bool slash_ends_word) {
  repeat = 1;
  const std::size_t start = pos;
  if (line[pos] == '\'' || line[pos] == '"') {
    scan_word_or_quoted(line, pos, value, scratch, slash_ends_word);
    return;
  }
  const char* const begin = line.data() + start;
  const char* const line_end = line.data() + line.size();
  const char* end = begin;
  bool has_star = false;
  while (end != line_end && !ends_value_word(*end, slash_ends_word)) {
    has_star = has_star || *end == '*';
    ++end;
  }
  // Leading digits followed by '*' make a repeat.
  const char* const star = has_star ? std::find(begin, end, '*') : end;
  // Eighteen digits stay below 10^18, so the count below cannot overflow 64 bits. With no star,
  // star equals end and the text is a plain word.
  if (star != end && star > begin && static_cast<std::size_t>(star - begin) <= MAX_REPEAT_DIGITS &&
      std::all_of(begin, star, is_digit)) {
    std::uint64_t count = 0;
    for (const char* digit = begin; digit != star; ++digit) {
      count = count * 10 + static_cast<std::uint64_t>(*digit - '0');
    }
    // A zero count makes no repeat: 0*5 falls through and stays the word "0*5".
    if (count > 0) {
      repeat = count;
      pos = static_cast<std::size_t>(star - line.data()) + 1;
      // For 3*0.5, repeat is 3 and pos now stands on the 0; for a bare 3* nothing follows, and the
      // value is empty with text "3*". Just the first star counts, so 2*3*4 gives the word "3*4"
      // twice.
      if (pos >= line.size() || ends_value_word(line[pos], slash_ends_word)) {
        value.kind = Value::Kind::empty;
        value.text = line.substr(start, pos - start);
        value.quoted = false;
        return;
      }
      scan_word_or_quoted(line, pos, value, scratch, slash_ends_word);
      return;
    }
  }
  pos = static_cast<std::size_t>(end - line.data());
  value.kind = Value::Kind::word;
  value.text = std::string_view(begin, static_cast<std::size_t>(end - begin));
  value.quoted = false;
}

} // namespace

void scan_value(std::string_view line, std::size_t& pos, Value& value, std::uint64_t& repeat,
                std::string& scratch, bool slash_ends_word) {
  const std::size_t start = pos;
  scan_value_of(line, pos, value, repeat, scratch, slash_ends_word);
  value.written = line.substr(start, pos - start);
}

// A leading comma or slash is handled here, because scan_value expects neither; these two paths
// leave value.written untouched.
bool first_value_of_text(std::string_view text, Value& value, std::string& scratch) {
  std::size_t pos = 0;
  while (pos < text.size() && is_blank(text[pos])) {
    ++pos;
  }
  if (pos == text.size()) {
    return false;
  }
  if (text[pos] == ',') {
    value.kind = Value::Kind::empty;
    value.text = text.substr(pos, 1);
    value.quoted = false;
    return true;
  }
  if (text[pos] == '/') {
    value.kind = Value::Kind::slash;
    value.text = text.substr(pos, 1);
    value.quoted = false;
    return true;
  }
  // The count is dropped: 3*5 yields 5. A slash inside a word does not end it here, so a/b stays
  // whole.
  std::uint64_t repeat = 1;
  scan_value(text, pos, value, repeat, scratch);
  return true;
}

} // namespace tubnet
