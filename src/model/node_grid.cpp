/*
 * Sizes the node grid and hands out node numbers, setting a cell's bit and the running counts that
 * turn bits back into numbers. Calling create again restarts the numbering.
 */
#include "model/node_grid.h"

#include <algorithm>
#include <stdexcept>

namespace tubnet {

void NodeGrid::create(std::int32_t rows, std::int32_t columns, std::int32_t planes) {
  m_shape = GridShape(rows, columns, planes);
  m_columns = std::max(columns, 0);
  const std::size_t words = (m_shape.cell_count() + 63) / 64;
  m_bits = allocate_zero_cells<std::uint64_t>(words);
  m_nodes_before_word = allocate_zero_cells<std::int32_t>(words);
  m_counted_words = 0;
  m_node_count = 0;
  m_next_cell = 0;
}

std::int32_t NodeGrid::add_node(std::int32_t row, std::int32_t column, std::int32_t plane) {
  const std::size_t cell = m_shape.index(row, column, plane);
  if (cell < m_next_cell) {
    // A number out of order would change the numbers of the nodes after it.
    throw std::logic_error("a node numbered out of the order of the cells");
  }
  const std::size_t word = cell / 64;
  // A word's count is taken before its own bits are added. If the first node is in cell 10 and the
  // next in cell 200, words 1 to 3 get count 1.
  for (; m_counted_words <= word; ++m_counted_words) {
    m_nodes_before_word[m_counted_words] = m_node_count;
  }
  m_bits[word] |= std::uint64_t{1} << (cell % 64);
  m_next_cell = cell + 1;
  return ++m_node_count;
}

} // namespace tubnet
