#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/line_source.h"
#include "text/value_scanner.h"

namespace tubnet {

// List-directed reading of a text, one read at a time.
//
// Each read starts at the beginning of the next unread line and takes values
// one after the other, over as many lines as it needs; the rest of the last
// line it used is skipped by the next read. Values are separated by blanks
// (a tab counts as a blank), by one comma with or without blanks around it,
// or by a line end; lines without values are passed over. Two commas with
// nothing but blanks between them, or a comma that starts a read, give an
// empty value; `n*` gives n empty values and `n*v` n copies of v. A slash
// ends the read: it and every later value of that read come back as a slash.
class FreeFormReader {
public:
  explicit FreeFormReader(LineSource &lines) : m_lines(lines) {}

  // Starts a new read.
  void start_read();

  // The next value of the current read; false when the text ends first.
  // The value's text stays valid until the next call.
  bool next_value(Value &value);

  // Takes, into targets[0], targets[1] ..., the values of the current read
  // that follow on the current line as long as each is a short decimal (see
  // parse_short_decimal), at most `count`; returns how many it took. Anything
  // else, and the end of the line, is left to next_value. A quick path for
  // grid rows: the result is the same as next_value and parse_real give.
  std::size_t take_short_decimals(float *targets, std::size_t count);

  // The whole next unread line, outside any read; false at the end of the
  // text. The next read starts on the line after it.
  bool next_raw_line(std::string_view &line);

  // Number of the line that the last value or line came from.
  std::int64_t line_number() const { return m_lines.line_number(); }

private:
  LineSource &m_lines;
  std::string_view m_line;
  std::size_t m_pos = 0;
  bool m_have_line = false;
  // A comma met now makes an empty value: at the start of a read, and after a
  // comma with no value since.
  bool m_comma_makes_empty = true;
  bool m_ended_by_slash = false;
  std::uint64_t m_repeats_left = 0;
  Value m_repeated;
  std::string m_scratch;
};

} // namespace tubnet
