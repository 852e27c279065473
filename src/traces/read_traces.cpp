#include "traces/read_traces.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/failure.h"
#include "text/line_source.h"
#include "traces/delimited_traces.h"
#include "traces/geojson_traces.h"

namespace tubnet {

namespace {

// A source whose first bytes are read ahead, to tell the form of the file,
// and then given again.
class LookAheadSource final : public ByteSource {
public:
  explicit LookAheadSource(ByteSource& source) : m_source(source) {}

  // The first byte that is no blank, line end or byte of a byte-order mark,
  // within the first `most` bytes; 0 when there is none.
  char first_text_byte(std::size_t most) {
    constexpr std::string_view BLANKS = " \t\r\n\xEF\xBB\xBF";
    for (std::size_t at = 0; at < most; ++at) {
      if (at == m_ahead.size()) {
        const std::size_t size = m_ahead.size();
        m_ahead.resize(size + (std::size_t{1} << 16));
        m_ahead.resize(size + m_source.read(m_ahead.data() + size, m_ahead.size() - size));
        if (m_ahead.size() == size) {
          return 0;
        }
      }
      if (BLANKS.find(m_ahead[at]) == std::string_view::npos) {
        return m_ahead[at];
      }
    }
    return 0;
  }
  std::size_t read(char* buffer, std::size_t size) override {
    if (m_given == m_ahead.size()) {
      return m_source.read(buffer, size);
    }
    const std::size_t count = std::min(size, m_ahead.size() - m_given);
    std::memcpy(buffer, m_ahead.data() + m_given, count);
    m_given += count;
    return count;
  }

private:
  ByteSource& m_source;
  std::string m_ahead;
  std::size_t m_given = 0;
};

} // namespace

TraceFile read_traces(const std::string& name, ByteSource& source) {
  LookAheadSource text(source);
  // Blank lines before the first text are few: beyond the longest line, the
  // file is read as delimited text, whose reader passes over blank lines as
  // they come.
  const char first = text.first_text_byte(SHORTEST_LONGEST_LINE);
  if (first == '[') {
    throw Failure(name + ": not GeoJSON: the file starts with [, as a JSON array does, but a "
                         "GeoJSON file is one object in { }");
  }
  if (first == '/') {
    throw Failure(name + ": not GeoJSON: the file starts with a comment, which JSON does not "
                         "allow; remove it");
  }
  TraceFile file =
      first == '{' ? read_geojson_traces(name, text) : read_delimited_traces(name, text);
  file.name = name;
  if (file.traces.empty()) {
    throw Failure(name + ": the file holds no line");
  }
  return file;
}

} // namespace tubnet