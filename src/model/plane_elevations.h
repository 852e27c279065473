#pragma once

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
// use. Nor are they read: a row that no node or mark was written into is
// known as such, and its readers pass it over. (On some systems reading a
// fresh page takes it into use as writing does.)
class PlaneElevations {
public:
  // Sizes the grid with no node in any cell.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t planes) {
    m_grid.create(rows, columns, planes);
    // Each plane's rows start a word of their own: the listing reads a plane
    // on its own thread while the reader writes the next.
    constexpr std::int32_t ROWS_A_WORD = 64;
    const std::int32_t padded_rows =
        rows < 1 ? 0 : (rows / ROWS_A_WORD + (rows % ROWS_A_WORD != 0 ? 1 : 0)) * ROWS_A_WORD;
    m_rows_in_use.create(padded_rows, 1, planes);
  }

  // Whether a node or a mark was written into row `row` of plane `plane`;
  // a row that is not in use holds NO_NODE in every cell.
  bool row_in_use(std::int32_t row, std::int32_t plane) const {
    return m_rows_in_use(row, 1, plane);
  }
  void note_row_in_use(std::int32_t row, std::int32_t plane) { m_rows_in_use.set(row, 1, plane); }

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
  Grid<std::uint32_t> m_grid;
  MarkGrid m_rows_in_use; // (row, 1, plane)
};

} // namespace tubnet
