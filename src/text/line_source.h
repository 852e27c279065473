#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "text/byte_source.h"

namespace tubnet {

// The longest line every text may hold, 16 MiB.
inline constexpr std::size_t SHORTEST_LONGEST_LINE = std::size_t{16} << 20;

// The longest line that a row of `values` values needs: 64 bytes a value.
inline std::size_t line_for_values(std::int64_t values) {
  constexpr std::int64_t BYTES_A_VALUE = 64;
  constexpr auto MOST = static_cast<std::int64_t>(std::size_t{1} << 40);
  return static_cast<std::size_t>(std::clamp<std::int64_t>(values, 0, MOST / BYTES_A_VALUE) *
                                  BYTES_A_VALUE);
}

// Splits a byte source into lines. A line ends at LF, CR LF or a CR alone
// (as old Mac files end their lines); the last line may have no line end; a UTF-8 byte-order mark
// at the start is skipped. Lines are handed out as views into one buffer, which grows only for a
// line longer than it.
//
// A line longer than the longest a text of its kind needs is refused, so that
// a file of endless bytes without a line end (a device, a binary file) costs
// no more than that: every text starts with a few MiB, and a reader that
// learns the width of its grid lets the lines grow with it.
class LineSource {
public:
  // `name` names the text in the failure of a line too long.
  explicit LineSource(ByteSource& source, std::string name = {});

  // Lines of up to `bytes` bytes are taken, but never fewer than
  // SHORTEST_LONGEST_LINE.
  void set_longest_line(std::size_t bytes);

  // The next line; false at the end of the text. The view stays valid until
  // the next call.
  bool next_line(std::string_view& line) {
    // Most lines end at a LF within the bytes read, before any CR: those
    // take one search and no more.
    if (m_no_cr_until > m_scanned) {
      const char* const data = m_buffer.get();
      const void* const feed = std::memchr(data + m_scanned, '\n', m_no_cr_until - m_scanned);
      if (feed != nullptr) {
        const auto stop = static_cast<std::size_t>(static_cast<const char*>(feed) - data);
        if (stop - m_begin <= m_longest_line) {
          line = std::string_view(data + m_begin, stop - m_begin);
          m_begin = m_scanned = stop + 1;
          ++m_line_number;
          return true;
        }
      }
    }
    return next_line_of_any_end(line);
  }

  // Number of the last line handed out, counted from 1.
  std::int64_t line_number() const { return m_line_number; }

  // Whether the text ends within a line: the line last handed out is its
  // last, and has no line end.
  bool ended_within_line() const { return m_ended_within_line; }

private:
  bool next_line_of_any_end(std::string_view& line);
  void fill();

  ByteSource& m_source;
  std::string m_name;
  std::size_t m_longest_line;
  std::unique_ptr<char[]> m_buffer; // bytes before m_end are read, the rest not yet
  std::size_t m_capacity = 0;
  std::size_t m_begin = 0;   // start of the unread bytes
  std::size_t m_scanned = 0; // the unread bytes before this hold no LF
  std::size_t m_end = 0;
  // The unread bytes before this hold no CR; a CR or m_end is at it.
  std::size_t m_no_cr_until = 0;
  // The unread CRs before this are each a line end alone: no LF follows
  // their run.
  std::size_t m_lone_cr_until = 0;
  bool m_at_end = false;
  bool m_started = false;
  bool m_ended_within_line = false;
  std::int64_t m_line_number = 0;
};

// Whether `line` holds nothing but a comment: it is blank, or `#` is its
// first character after blanks.
bool is_comment_line(std::string_view line);

} // namespace tubnet
