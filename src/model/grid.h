#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

#include "model/grid_shape.h"
#include "model/large_pages.h"

namespace tubnet {

struct ReleaseCells {
  void operator()(void* cells) const { std::free(cells); }
};
template <typename Cell> using ZeroCells = std::unique_ptr<Cell[], ReleaseCells>;

// `count` cells of zero bytes, at least one. calloc hands out fresh zero pages
// without writing them, so a large block costs no pass of its own, and pages
// that are never used are never taken.
template <typename Cell> ZeroCells<Cell> allocate_zero_cells(std::size_t count) {
  static_assert(std::is_trivially_copyable_v<Cell>);
  ZeroCells<Cell> cells(
      static_cast<Cell*>(std::calloc(std::max<std::size_t>(count, 1), sizeof(Cell))));
  if (cells == nullptr) {
    throw std::bad_alloc();
  }
  return cells;
}

// A grid of cells indexed (row, column, k) from 1, k being a layer surface or
// a node plane. Only the interior is stored; the ring of rows 0 and
// row_count + 1 and columns 0 and column_count + 1 is never read by any stage.
template <typename Cell> class Grid {
public:
  // Sizes the grid and sets every cell to zero; a count below 1 gives no cells
  // in that direction.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t depth) {
    m_shape = GridShape(rows, columns, depth);
    const std::size_t count = m_shape.cell_count();
    // All-zero bytes: 0 and 0.0.
    m_cells = allocate_zero_cells<Cell>(count);
    advise_large_pages(m_cells.get(), count * sizeof(Cell));
  }

  Cell& operator()(std::int32_t row, std::int32_t column, std::int32_t k) {
    return m_cells[index(row, column, k)];
  }
  const Cell& operator()(std::int32_t row, std::int32_t column, std::int32_t k) const {
    return m_cells[index(row, column, k)];
  }

  // The cells of one row, columns 1 to column_count side by side.
  Cell* row(std::int32_t row, std::int32_t k) { return &m_cells[index(row, 1, k)]; }
  const Cell* row(std::int32_t row, std::int32_t k) const { return &m_cells[index(row, 1, k)]; }

  // Every cell of surface or plane k and of the ones after it, in one block:
  // surface by surface (plane by plane), row by row.
  std::span<Cell> cells_from(std::int32_t k) {
    const std::size_t start = index(1, 1, k);
    const std::size_t count = m_shape.cell_count();
    return start >= count ? std::span<Cell>() : std::span<Cell>(&m_cells[start], count - start);
  }
  std::span<const Cell> cells_from(std::int32_t k) const {
    const std::size_t start = index(1, 1, k);
    const std::size_t count = m_shape.cell_count();
    return start >= count ? std::span<const Cell>()
                          : std::span<const Cell>(&m_cells[start], count - start);
  }

private:
  std::size_t index(std::int32_t row, std::int32_t column, std::int32_t k) const {
    return m_shape.index(row, column, k);
  }

  GridShape m_shape;
  ZeroCells<Cell> m_cells;
};

} // namespace tubnet
