#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/input_file.h"
#include "model/model_state.h"

namespace tubnet {

// The word of a cell without a node.
inline constexpr std::string_view NO_NODE_WORD = "-999";

// The words of a node-plane row as read, but those of cells without a node,
// before conversion: each with its column, cut to its first 80 characters,
// with the line it came from. A row is converted CAPACITY words at a time, so
// that a row of millions of nodes needs no more memory than its grid row.
class CellTexts {
public:
  static constexpr std::size_t CAPACITY = 4096;

  // Room for CAPACITY words of the longest kind; the usual short words use
  // the first few pages of it only, and are written before they are read.
  CellTexts()
      : m_characters(std::make_unique_for_overwrite<char[]>(CAPACITY * INPUT_TEXT_WIDTH)),
        m_ends(std::make_unique_for_overwrite<std::uint32_t[]>(CAPACITY)),
        m_columns(std::make_unique_for_overwrite<std::int32_t[]>(CAPACITY)),
        m_lines(std::make_unique_for_overwrite<std::int64_t[]>(CAPACITY)) {}

  void clear() {
    m_size = 0;
    m_used = 0;
  }
  bool full() const { return m_size == CAPACITY; }
  // Takes the word of cell `column`, columns coming in order; at most
  // CAPACITY words.
  void add(std::int32_t column, std::string_view word, std::int64_t line) {
    const std::size_t length = std::min(word.size(), INPUT_TEXT_WIDTH);
    std::memcpy(&m_characters[m_used], word.data(), length);
    m_used += static_cast<std::uint32_t>(length);
    m_ends[m_size] = m_used;
    m_columns[m_size] = column;
    m_lines[m_size] = line;
    ++m_size;
  }
  std::size_t size() const { return m_size; }
  std::string_view word(std::size_t index) const {
    const std::uint32_t begin = index == 0 ? 0 : m_ends[index - 1];
    return std::string_view(&m_characters[begin], m_ends[index] - begin);
  }
  std::int32_t column(std::size_t index) const { return m_columns[index]; }
  std::int64_t line(std::size_t index) const { return m_lines[index]; }

private:
  std::size_t m_size = 0;
  std::uint32_t m_used = 0;                // characters taken
  std::unique_ptr<char[]> m_characters;    // the words one after the other
  std::unique_ptr<std::uint32_t[]> m_ends; // where each word ends in m_characters
  std::unique_ptr<std::int32_t[]> m_columns;
  std::unique_ptr<std::int64_t[]> m_lines;
};

// A cell word that is not an elevation.
struct CellWordFailure {
  std::int64_t line = 0;
  std::int32_t column = 0;
  std::string word;
  std::string_view problem;
};

// Turns the words of `cell_texts` into plane_elevations and connection_marks
// of row `row` of node plane `plane`, and notes their stretches in use. A
// word is an elevation (NO_NODE for none), optionally after the connection
// mark C or c; it ends at its first blank or comma. Returns the first word
// that is not an elevation: the reader reports it once the whole row is read,
// so that a file ending inside the row is reported first.
std::optional<CellWordFailure> convert_plane_row(const CellTexts& cell_texts, std::int32_t plane,
                                                 std::int32_t row, ModelState& model);

} // namespace tubnet
