#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_file.h"
#include "model/model_state.h"

namespace tubnet {

// The words of part of a node-plane row as read, before conversion: each cut
// to its first 80 characters, with the line it came from. A row is read and
// converted CAPACITY words at a time, so that a row of millions of cells needs
// no more memory than its grid row.
class CellTexts {
public:
  static constexpr std::size_t CAPACITY = 4096;

  // Empties it for the words from column `first_column` on.
  void clear(std::int32_t first_column) {
    m_first_column = first_column;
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
  std::int32_t first_column() const { return m_first_column; }
  std::string_view word(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(m_characters).substr(begin, m_ends[index] - begin);
  }
  std::int64_t line(std::size_t index) const { return m_lines[index]; }

private:
  std::int32_t m_first_column = 1;
  std::string m_characters;
  std::vector<std::size_t> m_ends;
  std::vector<std::int64_t> m_lines;
};

// A cell word that is not an elevation.
struct CellWordFailure {
  std::int64_t line = 0;
  std::int32_t column = 0;
  std::string word;
  std::string_view problem;
};

// Turns the words of `cell_texts` into plane_elevations and connection_marks
// of row `row` of node plane `plane`, from the cell_texts' first column on. A
// word is an elevation (NO_NODE for none), optionally after the connection
// mark C or c; it ends at its first blank or comma. Returns the first word
// that is not an elevation: the reader reports it once the whole row is read,
// so that a file ending inside the row is reported first.
std::optional<CellWordFailure> convert_plane_row(const CellTexts& cell_texts, std::int32_t plane,
                                                 std::int32_t row, ModelState& model);

} // namespace tubnet
