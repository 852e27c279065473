#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "text/byte_source.h"

namespace tubnet {

// Splits a byte source into lines. A line ends at LF, CR LF or a CR alone
// (as old Mac files end their lines); the last line may have no line end; a UTF-8 byte-order mark at
// the start is skipped. Lines are handed out as views into one buffer, which
// grows only for a line longer than it.
class LineSource {
public:
  explicit LineSource(ByteSource& source);

  // The next line; false at the end of the text. The view stays valid until
  // the next call.
  bool next_line(std::string_view& line);

  // Number of the last line handed out, counted from 1.
  std::int64_t line_number() const { return m_line_number; }

private:
  void fill();

  ByteSource& m_source;
  std::unique_ptr<char[]> m_buffer; // bytes before m_end are read, the rest not yet
  std::size_t m_capacity = 0;
  std::size_t m_begin = 0;   // start of the unread bytes
  std::size_t m_scanned = 0; // the unread bytes before this hold no LF
  std::size_t m_end = 0;
  bool m_at_end = false;
  bool m_started = false;
  std::int64_t m_line_number = 0;
};

// Whether `line` holds nothing but a comment: it is blank, or `#` is its
// first character after blanks.
bool is_comment_line(std::string_view line);

} // namespace tubnet
