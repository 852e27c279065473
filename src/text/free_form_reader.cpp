/*
 * Feeds values out of lines through one cursor, m_line and m_pos, which next_value and the quick
 * paths share, so the two can alternate within a read. next_value fetches lines as it needs them
 * and leaves each word to scan_value. The quick paths take nothing until a line is at hand and
 * stop before a word they can't read, with the cursor at its start, so next_value can take it. A
 * repeat or a slash is kept in m_repeated and handed out before the cursor moves again.
 */
#include "text/free_form_reader.h"

#include "text/number_text.h"

namespace tubnet {

void FreeFormReader::start_read() {
  m_have_line = false;
  m_comma_makes_empty = true;
  m_ended_by_slash = false;
  m_repeats_left = 0;
}

void FreeFormReader::start_read_on(std::string_view line) {
  start_read();
  m_line = line;
  m_pos = 0;
  m_have_line = true;
}

bool FreeFormReader::values_left_on_line() const {
  if (m_ended_by_slash) {
    return false;
  }
  // Copies still owed count even when the cursor is at the end of the line.
  if (m_repeats_left > 0) {
    return true;
  }
  if (!m_have_line) {
    return false;
  }
  // The search runs on a copy of the position, so asking consumes nothing.
  std::size_t begin = m_pos;
  while (begin < m_line.size() && (is_blank(m_line[begin]) || m_line[begin] == ',')) {
    ++begin;
  }
  std::size_t end = begin;
  while (end < m_line.size() && !ends_word(m_line[end])) {
    ++end;
  }
  std::string_view word = m_line.substr(begin, end - begin);
  if (word.empty()) {
    return false;
  }
  if (const std::size_t star = word.find('*'); star != std::string_view::npos) {
    word = word.substr(star + 1); // a repeat: n*v, or n* for empty values
    if (word.empty()) {
      return true;
    }
  }
  // "C12.5" is judged as "12.5"; a lone C leaves an empty text, which is no number.
  if (word.front() == 'C' || word.front() == 'c') {
    word.remove_prefix(1);
  }
  float value = 0.0f;
  // A number out of range, such as 1e99, still counts as a value left behind.
  return parse_real(word, value) != NumberStatus::not_a_number;
}

bool FreeFormReader::next_raw_line(std::string_view& line) {
  start_read();
  return m_lines.next_line(line);
}

std::size_t FreeFormReader::take_short_decimals(float* targets, std::size_t count) {
  return take_simple_values(count, [&](const char* begin, const char* end, std::size_t index) {
    float value = 0.0f;
    const char* const stop = read_short_decimal(begin, end, value);
    // "12abc" stops at the a, so the whole word is left and its target stays as it was.
    if (stop == nullptr || (stop != end && !ends_word(*stop))) {
      return static_cast<const char*>(nullptr);
    }
    targets[index] = value;
    return stop;
  });
}

std::size_t FreeFormReader::take_short_decimals(double* targets, std::size_t count) {
  return take_simple_values(count, [&](const char* begin, const char* end, std::size_t index) {
    double value = 0.0;
    const char* const stop = read_short_decimal(begin, end, value);
    if (stop == nullptr || (stop != end && !ends_word(*stop))) {
      return static_cast<const char*>(nullptr);
    }
    targets[index] = value;
    return stop;
  });
}

bool FreeFormReader::next_value(Value& value) {
  // After a slash m_repeats_left is 0, so the slash is repeated without counting down.
  if (m_ended_by_slash || m_repeats_left > 0) {
    if (m_repeats_left > 0) {
      --m_repeats_left;
    }
    value = m_repeated;
    return true;
  }
  for (;;) {
    if (!m_have_line) {
      if (!m_lines.next_line(m_line)) {
        return false;
      }
      m_pos = 0;
      m_have_line = true;
    }
    // A local copy keeps the position in a register while blanks are skipped.
    std::size_t pos = m_pos;
    const std::size_t size = m_line.size();
    const char* const data = m_line.data();
    while (pos < size && is_blank(data[pos])) {
      ++pos;
    }
    m_pos = pos;
    if (m_pos == size) {
      m_have_line = false;
      continue;
    }
    value.line = m_lines.line_number();
    const char c = m_line[m_pos];
    if (c == ',') {
      // In "1,,2" the first comma only separates and sets the flag; the second then gives the
      // empty value.
      if (!m_comma_makes_empty) {
        m_comma_makes_empty = true;
        ++m_pos;
        continue;
      }
      value.kind = Value::Kind::empty;
      value.text = m_line.substr(m_pos, 1);
      value.written = value.text;
      value.quoted = false;
      ++m_pos;
      return true;
    }
    if (c == '/') {
      value.kind = Value::Kind::slash;
      value.text = m_line.substr(m_pos, 1);
      value.written = value.text;
      value.quoted = false;
      m_pos = m_line.size();
      m_ended_by_slash = true;
      m_repeated = value;
      return true;
    }
    m_comma_makes_empty = false;
    std::uint64_t repeat = 1;
    scan_value(m_line, m_pos, value, repeat, m_scratch, m_slash_ends_word);
    // For "4*7" this call hands out the first copy and leaves 3.
    if (repeat > 1) {
      m_repeats_left = repeat - 1;
      m_repeated = value;
    }
    return true;
  }
}

} // namespace tubnet
