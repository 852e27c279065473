#include "text/line_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "text/failure.h"

namespace tubnet {

namespace {

constexpr std::size_t INITIAL_BUFFER_BYTES = 1 << 18;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

} // namespace

LineSource::LineSource(ByteSource& source, std::string name)
    : m_source(source), m_name(std::move(name)), m_longest_line(SHORTEST_LONGEST_LINE),
      m_buffer(std::make_unique_for_overwrite<char[]>(INITIAL_BUFFER_BYTES)),
      m_capacity(INITIAL_BUFFER_BYTES) {}

void LineSource::set_longest_line(std::size_t bytes) {
  m_longest_line = std::max(bytes, SHORTEST_LONGEST_LINE);
}

void LineSource::fill() {
  if (m_begin > 0) {
    std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
    m_scanned -= m_begin;
    m_end -= m_begin;
    m_no_cr_until = m_no_cr_until > m_begin ? m_no_cr_until - m_begin : 0;
    m_lone_cr_until = m_lone_cr_until > m_begin ? m_lone_cr_until - m_begin : 0;
    m_begin = 0;
  }
  if (m_end == m_capacity) {
    // A line longer than the buffer: the buffer grows to hold it whole.
    auto larger = std::make_unique_for_overwrite<char[]>(m_capacity * 2);
    std::memcpy(larger.get(), m_buffer.get(), m_end);
    m_buffer = std::move(larger);
    m_capacity *= 2;
  }
  const std::size_t count = m_source.read(m_buffer.get() + m_end, m_capacity - m_end);
  if (count == 0) {
    m_at_end = true;
  }
  m_end += count;
}

bool LineSource::next_line_of_any_end(std::string_view& line) {
  if (!m_started) {
    m_started = true;
    while (!m_at_end && m_end < BYTE_ORDER_MARK.size()) {
      fill();
    }
    if (std::string_view(m_buffer.get(), m_end).starts_with(BYTE_ORDER_MARK)) {
      m_begin = m_scanned = BYTE_ORDER_MARK.size();
    }
  }
  for (;;) {
    const char* data = m_buffer.get();
    // A line ends at its first LF or CR. The bytes are searched for a CR a
    // stretch at a time, each once, so that in a file of LF line ends a line
    // costs one search, for its LF.
    if (m_no_cr_until <= m_scanned) {
      const void* const found = std::memchr(data + m_scanned, '\r', m_end - m_scanned);
      m_no_cr_until = found != nullptr
                          ? static_cast<std::size_t>(static_cast<const char*>(found) - data)
                          : m_end;
    }
    const std::size_t before = std::max(m_no_cr_until, m_scanned);
    const void* const feed = std::memchr(data + m_scanned, '\n', before - m_scanned);
    const std::size_t stop =
        feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - data) : before;
    if (stop - m_begin > m_longest_line) {
      throw Failure(m_name, m_line_number + 1,
                    "the line runs on for more than " + std::to_string(m_longest_line) +
                        " bytes, longer than any line of this file needs");
    }
    if (stop == m_end) {
      if (!m_at_end) {
        m_scanned = m_end;
        fill();
        continue;
      }
      if (m_begin == m_end) {
        return false;
      }
    }
    // LF, or CRs: those before a LF end the line with it (CR LF, and the CR
    // CR LF of a file converted twice), each CR alone a line of its own.
    // A run of CRs is looked through once: when no LF follows it, each of
    // its CRs is a line end of its own.
    std::size_t next = stop + 1;
    if (stop < m_end && data[stop] == '\r' && stop >= m_lone_cr_until) {
      std::size_t after = stop;
      while (after < m_end && data[after] == '\r') {
        ++after;
      }
      if (after == m_end && !m_at_end) {
        m_scanned = stop; // whether a LF follows is not known yet
        fill();
        continue;
      }
      if (after < m_end && data[after] == '\n') {
        next = after + 1;
      } else {
        m_lone_cr_until = after;
      }
    }
    line = std::string_view(data + m_begin, stop - m_begin);
    m_ended_within_line = stop == m_end;
    m_begin = m_scanned = std::min(next, m_end);
    ++m_line_number;
    return true;
  }
}

bool is_comment_line(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

} // namespace tubnet
