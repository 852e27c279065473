#pragma once

#include <cstddef>
#include <cstdint>

#include "model/grid.h"
#include "model/grid_shape.h"

namespace tubnet {

// A yes/no for every cell, indexed (row, column, plane) from 1, all no at
// creation. One bit a cell: nearly every cell is no, and a grid of bytes
// would cost the first use of eight times the memory; fresh zero pages cost
// nothing until a yes is written into them.
class MarkGrid {
public:
  void create(std::int32_t rows, std::int32_t columns, std::int32_t depth) {
    m_shape = GridShape(rows, columns, depth);
    m_words = allocate_zero_cells<std::uint64_t>((m_shape.cell_count() + 63) / 64);
  }

  bool operator()(std::int32_t row, std::int32_t column, std::int32_t k) const {
    const std::size_t cell = m_shape.index(row, column, k);
    return ((m_words[cell / 64] >> (cell % 64)) & 1) != 0;
  }

  void set(std::int32_t row, std::int32_t column, std::int32_t k) {
    const std::size_t cell = m_shape.index(row, column, k);
    m_words[cell / 64] |= std::uint64_t{1} << (cell % 64);
  }

private:
  GridShape m_shape;
  ZeroCells<std::uint64_t> m_words;
};

} // namespace tubnet
