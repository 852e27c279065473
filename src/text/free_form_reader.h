#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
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
  // With `slash_ends_word`, a slash ends a word too ("12/" is 12 and then the
  // slash), as in the list-directed reads of a Fortran program.
  explicit FreeFormReader(LineSource& lines, bool slash_ends_word = false)
      : m_lines(lines), m_slash_ends_word(slash_ends_word) {}

  // Starts a new read.
  void start_read();
  // Starts a new read on `line`, a line already handed out by the line
  // source (the rest of a line that a record began, or a line looked at to
  // skip comments); it goes on with the lines after it.
  void start_read_on(std::string_view line);

  // The next value of the current read; false when the text ends first.
  // The value's text stays valid until the next call.
  bool next_value(Value& value);

  // Takes, into targets[0], targets[1] ..., the values of the current read
  // that follow on the current line as long as each is a short decimal (see
  // parse_short_decimal), at most `count`; returns how many it took. Anything
  // else, and the end of the line, is left to next_value. A quick path for
  // grid rows: the result is the same as next_value and parse_real give.
  std::size_t take_short_decimals(float* targets, std::size_t count);
  // The same to double precision (see read_short_decimal for doubles).
  std::size_t take_short_decimals(double* targets, std::size_t count);

  // After next_value gave the first copy of a repeat `n*v` or `n*`: how
  // many copies are still to come.
  std::uint64_t copies_to_come() const { return m_repeats_left; }
  // After next_value gave the first copy of a repeat `n*v` or `n*`: takes up
  // to `most` of the copies still to come at once, and returns how many.
  std::uint64_t take_repeated_copies(std::uint64_t most) {
    const std::uint64_t taken = std::min(most, m_repeats_left);
    m_repeats_left -= taken;
    return taken;
  }

  // The same for words: hands each plain word (neither quoted nor a repeat
  // nor a slash) that follows on the current line to `take(word, line)`, at
  // most `count`; returns how many it handed over.
  template <typename Take> std::size_t take_plain_words(std::size_t count, Take take) {
    return take_simple_values(count, [&](const char* begin, const char* end, std::size_t) {
      if (*begin == '\'' || *begin == '"' || *begin == '/') {
        return static_cast<const char*>(nullptr);
      }
      const char* stop = begin;
      while (stop != end && !ends_word(*stop)) {
        if (*stop++ == '*') {
          return static_cast<const char*>(nullptr); // perhaps a repeat
        }
      }
      take(std::string_view(begin, static_cast<std::size_t>(stop - begin)), m_lines.line_number());
      return stop;
    });
  }

  // Takes the values of the current read that follow on the current line as
  // long as each is the plain word `word`, at most `count`; returns how many
  // it took. The quick path for the word that most cells of a grid hold.
  std::size_t take_copies_of(std::string_view word, std::size_t count) {
    return take_simple_values(count, [&](const char* begin, const char* end, std::size_t) {
      const std::size_t length = word.size();
      if (static_cast<std::size_t>(end - begin) < length ||
          std::memcmp(begin, word.data(), length) != 0 ||
          (begin + length != end && !ends_word(begin[length]))) {
        return static_cast<const char*>(nullptr);
      }
      return begin + length;
    });
  }

  // Whether the line where the current read stands holds values that the
  // read did not take: the next read starts on the line after it and skips
  // them. Only a word that reads as a value counts: a number, a number
  // marked C, or a repeat such as 3*0; a note such as "row 1" after the
  // values does not. A read ended by a slash has taken its line.
  bool values_left_on_line() const;

  // The whole next unread line, outside any read; false at the end of the
  // text. The next read starts on the line after it.
  bool next_raw_line(std::string_view& line);

  // Number of the line that the last value or line came from.
  std::int64_t line_number() const { return m_lines.line_number(); }

private:
  // The separators of the quick paths, as next_value reads them: hands each
  // value start on the current line to `scan(begin, line_end, index)`, which
  // takes the value and returns its end, or nullptr to leave it to
  // next_value. Stops before an empty value and at the end of the line.
  template <typename Scan> std::size_t take_simple_values(std::size_t count, Scan scan) {
    if (m_ended_by_slash || m_repeats_left > 0 || !m_have_line) {
      return 0;
    }
    const char* const data = m_line.data();
    const char* const end = data + m_line.size();
    const char* p = data + m_pos;
    std::size_t taken = 0;
    while (taken < count) {
      while (p != end && is_blank(*p)) {
        ++p;
      }
      if (p != end && *p == ',') {
        if (m_comma_makes_empty) {
          break; // an empty value
        }
        m_comma_makes_empty = true;
        for (++p; p != end && is_blank(*p);) {
          ++p;
        }
      }
      if (p == end || *p == ',') {
        break;
      }
      const char* const stop = scan(p, end, taken);
      if (stop == nullptr) {
        break;
      }
      ++taken;
      m_comma_makes_empty = false;
      p = stop;
    }
    m_pos = static_cast<std::size_t>(p - data);
    return taken;
  }

  LineSource& m_lines;
  bool m_slash_ends_word;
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
