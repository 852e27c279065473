#include "text/line_source.h"

#include <cstring>
#include <utility>

namespace tubnet {

namespace {
constexpr std::size_t INITIAL_BUFFER_BYTES = 1 << 18;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
} // namespace

LineSource::LineSource(ByteSource& source)
    : m_source(source), m_buffer(std::make_unique_for_overwrite<char[]>(INITIAL_BUFFER_BYTES)),
      m_capacity(INITIAL_BUFFER_BYTES) {}

void LineSource::fill() {
  if (m_begin > 0) {
    std::memmove(m_buffer.get(), m_buffer.get() + m_begin, m_end - m_begin);
    m_scanned -= m_begin;
    m_end -= m_begin;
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

bool LineSource::next_line(std::string_view& line) {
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
    const void* found = std::memchr(data + m_scanned, '\n', m_end - m_scanned);
    std::size_t stop = found != nullptr
                           ? static_cast<std::size_t>(static_cast<const char*>(found) - data)
                           : m_end;
    // A CR before it ends the line too: alone (old Mac files) or before the LF.
    const void* return_found = std::memchr(data + m_scanned, '\r', stop - m_scanned);
    std::size_t next = stop + 1;
    if (return_found != nullptr) {
      stop = static_cast<std::size_t>(static_cast<const char*>(return_found) - data);
      if (stop + 1 == m_end && !m_at_end) {
        // Whether a LF follows is not known yet.
        m_scanned = stop;
        fill();
        continue;
      }
      next = stop + 1 < m_end && data[stop + 1] == '\n' ? stop + 2 : stop + 1;
    } else if (found == nullptr) {
      if (!m_at_end) {
        m_scanned = m_end;
        fill();
        continue;
      }
      if (m_begin == m_end) {
        return false;
      }
      next = m_end;
    }
    line = std::string_view(data + m_begin, stop - m_begin);
    m_begin = m_scanned = next;
    ++m_line_number;
    return true;
  }
}

bool is_comment_line(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

} // namespace tubnet
