#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tubnet {

// A yes/no for every cell, indexed (row, column, plane) from 1, all no at
// creation. One bit a cell: nearly every cell is no, and a grid of bytes
// would cost the first use of eight times the memory.
class MarkGrid {
public:
  void create(std::int32_t rows, std::int32_t columns, std::int32_t depth) {
    m_rows = std::max(rows, 0);
    m_columns = std::max(columns, 0);
    const std::size_t cells = static_cast<std::size_t>(m_rows) *
                              static_cast<std::size_t>(m_columns) *
                              static_cast<std::size_t>(std::max(depth, 0));
    m_words.assign((cells + 63) / 64, 0);
  }

  bool operator()(std::int32_t row, std::int32_t column, std::int32_t k) const {
    const std::size_t cell = index(row, column, k);
    return ((m_words[cell / 64] >> (cell % 64)) & 1) != 0;
  }

  void set(std::int32_t row, std::int32_t column, std::int32_t k) {
    const std::size_t cell = index(row, column, k);
    m_words[cell / 64] |= std::uint64_t{1} << (cell % 64);
  }

private:
  std::size_t index(std::int32_t row, std::int32_t column, std::int32_t k) const {
    return (static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(m_rows) +
            static_cast<std::size_t>(row - 1)) *
               static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column - 1);
  }

  std::int32_t m_rows = 0;
  std::int32_t m_columns = 0;
  std::vector<std::uint64_t> m_words;
};

} // namespace tubnet
