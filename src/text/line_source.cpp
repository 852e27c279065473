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
    std::size_t stop = 0;
    std::size_t next = 0;
    if (found != nullptr) {
      stop = static_cast<std::size_t>(static_cast<const char*>(found) - data);
      next = stop + 1;
    } else if (m_at_end) {
      if (m_begin == m_end) {
        return false;
      }
      stop = next = m_end;
    } else {
      m_scanned = m_end;
      fill();
      continue;
    }
    std::size_t length = stop - m_begin;
    if (length > 0 && data[m_begin + length - 1] == '\r') {
      --length;
    }
    line = std::string_view(data + m_begin, length);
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
