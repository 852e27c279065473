#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tubnet {

// Where cell (row, column, k) of a grid lies among its cells, all indices from
// 1: layer by layer or plane by plane, row by row, the column running fastest.
// A count below 1 gives no cells in that direction.
class GridShape {
public:
  GridShape() = default;
  GridShape(std::int32_t rows, std::int32_t columns, std::int32_t depth)
      : m_rows(std::max(rows, 0)), m_columns(std::max(columns, 0)), m_depth(std::max(depth, 0)) {}

  std::size_t cell_count() const {
    return static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns) *
           static_cast<std::size_t>(m_depth);
  }

  // Cells of one layer surface or node plane: rows times columns.
  std::size_t cells_per_k() const {
    return static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns);
  }

  std::size_t index(std::int32_t row, std::int32_t column, std::int32_t k) const {
    return (static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(m_rows) +
            static_cast<std::size_t>(row - 1)) *
               static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column - 1);
  }

private:
  std::int32_t m_rows = 0;
  std::int32_t m_columns = 0;
  std::int32_t m_depth = 0;
};

} // namespace tubnet
