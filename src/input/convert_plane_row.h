#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/input_file.h"
#include "model/model_state.h"

namespace tubnet {

// The words of part of a node-plane row as read, before conversion: each cut
// to its first 80 characters, with the line it came from. A row is read and
// converted CAPACITY words at a time, so that a row of millions of cells needs
// no more memory than its grid row.
class CellTexts {
public:
  static constexpr std::size_t CAPACITY = 4096;

  CellTexts() : m_characters(CAPACITY * INPUT_TEXT_WIDTH), m_lengths(CAPACITY), m_lines(CAPACITY) {}

  // Empties it for the words from column `first_column` on.
  void clear(std::int32_t first_column) {
    m_first_column = first_column;
    m_size = 0;
  }
  // Takes one more word; at most CAPACITY.
  void add(std::string_view word, std::int64_t line) {
    const std::size_t length = std::min(word.size(), INPUT_TEXT_WIDTH);
    std::memcpy(&m_characters[m_size * INPUT_TEXT_WIDTH], word.data(), length);
    m_lengths[m_size] = static_cast<std::uint8_t>(length);
    m_lines[m_size] = line;
    ++m_size;
  }
  std::size_t size() const { return m_size; }
  std::int32_t first_column() const { return m_first_column; }
  std::string_view word(std::size_t index) const {
    return std::string_view(&m_characters[index * INPUT_TEXT_WIDTH], m_lengths[index]);
  }
  std::int64_t line(std::size_t index) const { return m_lines[index]; }

private:
  std::int32_t m_first_column = 1;
  std::size_t m_size = 0;
  std::vector<char> m_characters; // one slot of INPUT_TEXT_WIDTH a word
  std::vector<std::uint8_t> m_lengths;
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
