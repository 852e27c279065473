/*
 * Turns well-known text into lists of vertices in one pass, with a single position that only moves
 * forward. read() picks the geometry by its leading word, and read_points takes one bracketed list
 * at a time. Nothing here throws for bad text: the first problem is kept in m_problem, the loops
 * stop on it, and the lines read so far are dropped, so the caller gets either lines or a problem.
 */
#include "traces/wkt.h"

#include <cctype>

#include "text/letter_case.h"
#include "text/number_text.h"
#include "text/quoted_text.h"

namespace tubnet {

namespace {

class WktReader {
public:
  explicit WktReader(std::string_view text) : m_text(text) {}

  std::vector<std::vector<TraceVertex>> read() {
    const std::string kind = upper_case(word());
    // Only peeked at, since the word may be EMPTY, which read_points has to see for itself. In
    // LINESTRINGZ the Z belongs to the first word, so dimensions stays empty.
    std::string dimensions = upper_case(peek_word());
    if (dimensions == "Z" || dimensions == "M" || dimensions == "ZM") {
      word();
    } else {
      dimensions.clear();
    }
    std::vector<std::vector<TraceVertex>> lines;
    if (kind == "LINESTRING" || kind == "LINESTRINGZ") {
      lines.push_back(read_points(dimensions));
    } else if (kind == "MULTILINESTRING" || kind == "MULTILINESTRINGZ") {
      expect('(');
      do {
        lines.push_back(read_points(dimensions));
      } while (m_problem.empty() && take(','));
      expect(')');
    } else {
      fail(kind.empty() ? "holds no geometry"
                        : "is a " + kind + ", not a line (LINESTRING or MULTILINESTRING)");
    }
    if (m_problem.empty() && !at_end()) {
      fail("goes on after its geometry");
    }
    // A measure (M) is no elevation.
    if (dimensions == "M" || dimensions == "ZM") {
      for (auto& line : lines) {
        for (TraceVertex& vertex : line) {
          // For M the third number was read as z and is cleared here: LINESTRING M (1 2 9) gives x
          // 1, y 2 and no elevation. For ZM z stays, and the fourth number was never put in the
          // vertex.
          vertex.z = dimensions == "M" ? std::nullopt : vertex.z;
        }
      }
    }
    return m_problem.empty() ? lines : std::vector<std::vector<TraceVertex>>();
  }
  const std::string& problem() const { return m_problem; }

private:
  // Keeps the first problem, because expect() still runs after a failure and would otherwise
  // replace the cause with a missing bracket.
  void fail(const std::string& problem) {
    if (m_problem.empty()) {
      m_problem = problem;
    }
  }
  void skip_blanks() {
    while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) {
      ++m_pos;
    }
  }
  bool at_end() {
    skip_blanks();
    return m_pos == m_text.size();
  }
  std::string_view peek_word() {
    skip_blanks();
    std::size_t end = m_pos;
    while (end < m_text.size() && std::isalpha(static_cast<unsigned char>(m_text[end]))) {
      ++end;
    }
    return m_text.substr(m_pos, end - m_pos);
  }
  std::string_view word() {
    const std::string_view found = peek_word();
    m_pos += found.size();
    return found;
  }
  bool take(char c) {
    skip_blanks();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) {
      fail(std::string("has no '") + c + "' where one belongs");
    }
  }
  // "(x y [z] [m], x y [z] [m], ...)", with as many numbers as `dimensions`
  // allow a point.
  std::vector<TraceVertex> read_points(const std::string& dimensions) {
    const int most = dimensions == "ZM" ? 4 : 3;
    std::vector<TraceVertex> points;
    if (upper_case(peek_word()) == "EMPTY") {
      fail("is EMPTY");
      return points;
    }
    expect('(');
    do {
      double values[4] = {};
      int count = 0;
      while (m_problem.empty()) {
        skip_blanks();
        std::size_t end = m_pos;
        while (end < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[end])) &&
               m_text[end] != ',' && m_text[end] != ')') {
          ++end;
        }
        // Nothing before a comma, a closing bracket or the end of the text: the point is complete.
        if (end == m_pos) {
          break;
        }
        const std::string_view number = m_text.substr(m_pos, end - m_pos);
        // Tested before parsing, so that values[count] stays within its four elements.
        if (count == most) {
          fail("has a point of more than " + std::string(most == 4 ? "four" : "three") +
               " numbers");
        } else if (!parse_real(number, values[count])) {
          fail(quote_text(number) + " is not a number");
        }
        ++count;
        m_pos = end;
      }
      if (m_problem.empty() && count < 2) {
        fail("has a point without its x and y");
      }
      TraceVertex vertex{values[0], values[1], std::nullopt};
      if (count >= 3) {
        vertex.z = values[2];
      }
      points.push_back(vertex);
    } while (m_problem.empty() && take(','));
    expect(')');
    return points;
  }

  // A view, so the text must outlive the reader.
  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_problem;
};

} // namespace

std::vector<std::vector<TraceVertex>> read_wkt_lines(std::string_view text, std::string& problem) {
  WktReader reader(text);
  std::vector<std::vector<TraceVertex>> lines = reader.read();
  problem = reader.problem();
  return lines;
}

} // namespace tubnet
