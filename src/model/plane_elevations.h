#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "model/grid.h"
#include "model/mark_grid.h"

namespace tubnet {

// A cell of a node plane without a node, compared exactly.
inline constexpr float NO_NODE = -999.0f;

// The elevations of the node planes, indexed (row, column, plane) from 1,
// NO_NODE where a cell holds no node. Each cell keeps the bits of its
// elevation XOR those of NO_NODE, so that a cell without a node is zero
// bytes: a fresh grid holds NO_NODE in every cell, and the pages of cells
// that never get a node (most of a plane, or all of it) are never taken into
// use. Nor are they read: a stretch of a row that no node or mark was
// written into is known as such, and its readers pass it over. (On some
// systems reading a fresh page takes it into use as writing does.)
class PlaneElevations {
public:
  // The columns of a row whose use is noted together, from column 1 on.
  static constexpr std::int32_t STRETCH_COLUMNS = 4096;

  // Sizes the grid with no node in any cell.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t planes) {
    m_grid.create(rows, columns, planes);
    m_columns = std::max(columns, 0);
    // Each plane's notes start a word of their own: the listing reads a
    // plane on its own thread while the reader writes the next.
    constexpr std::int32_t ROWS_A_WORD = 64;
    const std::int32_t padded_rows =
        rows < 1 ? 0 : (rows / ROWS_A_WORD + (rows % ROWS_A_WORD != 0 ? 1 : 0)) * ROWS_A_WORD;
    m_stretches_in_use.create(padded_rows, stretch_of(m_columns), planes);
  }

  // Whether a node or a mark was written into the stretch of row `row` of
  // plane `plane` that holds `column`; a stretch that is not in use holds
  // NO_NODE in every cell.
  bool in_use(std::int32_t row, std::int32_t column, std::int32_t plane) const {
    return m_stretches_in_use(row, stretch_of(column), plane);
  }
  void note_in_use(std::int32_t row, std::int32_t column, std::int32_t plane) {
    m_stretches_in_use.set(row, stretch_of(column), plane);
  }
  // Calls `f(first, end, in_use)` for each stretch of the row in order: its
  // columns first to end - 1, and whether it is in use.
  template <typename F> void for_each_stretch(std::int32_t row, std::int32_t plane, F f) const {
    for (std::int32_t first = 1; first <= m_columns; first += STRETCH_COLUMNS) {
      f(first, first + std::min(STRETCH_COLUMNS, m_columns - first + 1),
        m_stretches_in_use(row, stretch_of(first), plane));
    }
  }

  float operator()(std::int32_t row, std::int32_t column, std::int32_t plane) const {
    return elevation_of(m_grid(row, column, plane));
  }

  // The kept cells of one row, columns 1 to column_count side by side.
  std::uint32_t* row(std::int32_t row, std::int32_t plane) { return m_grid.row(row, plane); }
  const std::uint32_t* row(std::int32_t row, std::int32_t plane) const {
    return m_grid.row(row, plane);
  }
  // What a cell keeps for `elevation`, and the elevation a kept cell holds.
  static std::uint32_t kept(float elevation) {
    return std::bit_cast<std::uint32_t>(elevation) ^ NO_NODE_BITS;
  }
  static float elevation_of(std::uint32_t cell) {
    return std::bit_cast<float>(cell ^ NO_NODE_BITS);
  }
  static bool holds_node(std::uint32_t cell) { return cell != 0; }

private:
  static constexpr std::uint32_t NO_NODE_BITS = std::bit_cast<std::uint32_t>(NO_NODE);
  // The stretch that holds `column`, from 1.
  static std::int32_t stretch_of(std::int32_t column) { return (column - 1) / STRETCH_COLUMNS + 1; }

  Grid<std::uint32_t> m_grid;
  std::int32_t m_columns = 0;
  MarkGrid m_stretches_in_use; // (row, stretch, plane)
};

} // namespace tubnet
