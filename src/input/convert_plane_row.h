#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_file.h"
#include "model/model_state.h"

namespace tubnet {

// The words of one node-plane row as read, before conversion: each cut to its
// first 80 characters, with the line it came from.
class CellTexts {
public:
  void clear() {
    m_characters.clear();
    m_ends.clear();
    m_lines.clear();
  }
  void add(std::string_view word, std::int64_t line) {
    m_characters.append(word.substr(0, INPUT_TEXT_WIDTH));
    m_ends.push_back(m_characters.size());
    m_lines.push_back(line);
  }
  std::size_t size() const { return m_ends.size(); }
  std::string_view word(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_characters).substr(begin, m_ends[index] - begin);
  }
  std::int64_t line(std::size_t index) const { return m_lines[index]; }

private:
  std::string m_characters;
  std::vector<std::size_t> m_ends;
  std::vector<std::int64_t> m_lines;
};

// Turns the words of row `row` of node plane `plane` into plane_elevations
// and connection_marks. A word is an elevation (NO_NODE for none), optionally
// after the connection mark C or c; it ends at its first blank or comma.
void convert_plane_row(const CellTexts& cell_texts, std::int32_t plane, std::int32_t row,
                       ModelState& model);

} // namespace tubnet
