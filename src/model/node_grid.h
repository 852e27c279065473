#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/grid.h"
#include "model/grid_shape.h"

namespace tubnet {

// The node number of every cell of the node planes, 0 for a cell without a
// node, indexed (row, column, plane) from 1. Nodes are numbered in the order
// of the cells (plane by plane, row by row, column by column), so a cell's
// number is one more than the count of nodes in the cells before it: one bit
// a cell and one count for every 64 cells hold all the numbers, in 3/16 of a
// byte a cell against the 4 bytes of a grid of numbers, which a large model
// would otherwise have to take into use fresh.
class NodeGrid {
public:
  // Sizes the grid with no node in any cell.
  void create(std::int32_t rows, std::int32_t columns, std::int32_t planes);

  // Gives cell (row, column, plane) the next node number and returns it.
  // Cells get their numbers in the order of the cells.
  std::int32_t add_node(std::int32_t row, std::int32_t column, std::int32_t plane);

  // The number of the node in cell (row, column, plane), or 0.
  std::int32_t operator()(std::int32_t row, std::int32_t column, std::int32_t plane) const {
    const std::size_t cell = m_shape.index(row, column, plane);
    return has_node(cell) ? nodes_before(cell) + 1 : 0;
  }

  // The count of nodes in the planes before `plane`.
  std::int32_t nodes_before_plane(std::int32_t plane) const {
    return nodes_before(static_cast<std::size_t>(plane - 1) * m_shape.cells_per_k());
  }

  // Calls node(column, number) for each node of row `row` of plane `plane`,
  // from the first column on.
  template <typename Node>
  void for_each_node(std::int32_t row, std::int32_t plane, Node node) const {
    const std::size_t begin = m_shape.index(row, 1, plane);
    const std::size_t end = begin + static_cast<std::size_t>(m_columns);
    std::int32_t number = nodes_before(begin);
    for (std::size_t word = begin / 64; word * 64 < end; ++word) {
      std::uint64_t bits = m_bits[word];
      if (word == begin / 64) {
        bits &= ~std::uint64_t{0} << (begin % 64);
      }
      if ((word + 1) * 64 > end) {
        bits &= bits_below(end % 64);
      }
      for (; bits != 0; bits &= bits - 1) {
        const std::size_t cell = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
        node(static_cast<std::int32_t>(cell - begin) + 1, ++number);
      }
    }
  }

  // Calls run(number, count) for the cells of row `row` of plane `plane` in
  // column order: a node's number with count 1, or 0 for a run of `count`
  // cells without a node.
  template <typename Run> void for_each_run(std::int32_t row, std::int32_t plane, Run run) const {
    std::int32_t next = 1; // the first column not yet handed over
    for_each_node(row, plane, [&](std::int32_t column, std::int32_t number) {
      if (column > next) {
        run(0, static_cast<std::size_t>(column - next));
      }
      run(number, 1);
      next = column + 1;
    });
    if (m_columns >= next) {
      run(0, static_cast<std::size_t>(m_columns - next + 1));
    }
  }

private:
  static std::uint64_t bits_below(std::size_t bit) { return (std::uint64_t{1} << bit) - 1; }
  bool has_node(std::size_t cell) const { return ((m_bits[cell / 64] >> (cell % 64)) & 1) != 0; }
  // The count of nodes in the cells before `cell`.
  std::int32_t nodes_before(std::size_t cell) const {
    const std::size_t word = cell / 64;
    if (word >= m_counted_words) {
      return m_node_count; // no node at or after this word
    }
    return m_nodes_before_word[word] + std::popcount(m_bits[word] & bits_below(cell % 64));
  }

  GridShape m_shape;
  std::int32_t m_columns = 0;
  ZeroCells<std::uint64_t> m_bits;             // a bit a cell: a node there
  ZeroCells<std::int32_t> m_nodes_before_word; // nodes in the cells before each word
  std::size_t m_counted_words = 0;             // words with their count set
  std::int32_t m_node_count = 0;
  std::size_t m_next_cell = 0; // the first cell that may get the next node
};

} // namespace tubnet
