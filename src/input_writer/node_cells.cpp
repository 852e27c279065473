#include "input_writer/node_cells.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/failure.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The `count` cells along one axis of the grid, of `widths`: their edges
// are summed once, so that placing a node is a search.
class AxisCells {
public:
  AxisCells(const ModelArray& widths, std::int32_t count)
      : m_constant(widths.constant()), m_width(m_constant ? widths[0] : 0.0), m_count(count) {
    if (!m_constant) {
      m_edges = cell_edges(widths, count);
    }
  }

  // The cell index, from 1, at `distance` from the grid's first edge: the
  // cell whose lower edge the distance reaches, the last cell for its far
  // edge; 0 outside.
  std::int32_t cell_at(double distance) const {
    if (distance < 0.0) {
      return 0;
    }
    if (m_constant) {
      const double cells = std::floor(distance / m_width);
      if (cells < m_count) {
        return static_cast<std::int32_t>(cells) + 1;
      }
      return distance == length() ? m_count : 0;
    }
    // The first far edge beyond the distance ends the cell it lies in.
    const auto above = std::upper_bound(m_edges.begin() + 1, m_edges.end(), distance);
    if (above != m_edges.end()) {
      return static_cast<std::int32_t>(above - m_edges.begin());
    }
    return distance == length() ? m_count : 0;
  }

  // The sum of the widths.
  double length() const {
    if (m_constant) {
      return m_width * m_count;
    }
    return m_edges.back();
  }

private:
  bool m_constant;
  double m_width; // of every cell, when they are all alike
  std::int32_t m_count;
  std::vector<double> m_edges; // when the widths differ
};

} // namespace

std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const std::optional<std::pair<double, double>>& origin) {
  const auto where = [&](const ListedNode& node) {
    return list.name + ", line " + std::to_string(node.line) + ": ";
  };
  const AxisCells columns(grid.column_widths, list.by_position ? grid.column_count : 0);
  const AxisCells rows(grid.row_heights, list.by_position ? grid.row_count : 0);
  double x0 = 0.0;
  double y0 = 0.0;
  if (list.by_position) {
    if (grid.origin && grid.origin->rotation != 0.0) {
      throw Failure(list.name + ": " + grid.dis_name + " turns the grid by " +
                    shortest_text(grid.origin->rotation) +
                    " degrees; x and y cannot be placed in a turned grid: give row and column");
    }
    if (origin) {
      x0 = origin->first;
      y0 = origin->second;
    } else if (grid.origin) {
      x0 = grid.origin->x;
      y0 = grid.origin->y;
      if (grid.origin->lower_left) { // the given corner is that of the last row
        y0 += rows.length();
      }
    } else {
      throw Failure(list.name + ": x and y need the grid's origin, which " + grid.dis_name +
                    " does not give: add --origin X Y (the outer corner of row 1, column 1)");
    }
  }
  std::vector<PlaneCell> cells;
  cells.reserve(list.nodes.size());
  for (const ListedNode& node : list.nodes) {
    PlaneCell cell{node.plane, node.row, node.column, node.elevation, node.link, node.line};
    if (list.by_position) {
      cell.column = columns.cell_at(node.x - x0);
      cell.row = rows.cell_at(y0 - node.y); // rows run in -y
      if (cell.row < 1 || cell.column < 1) {
        throw Failure(where(node) + "x " + shortest_text(node.x) + ", y " + shortest_text(node.y) +
                      " lies outside the grid");
      }
    } else if (node.row < 1 || node.row > grid.row_count || node.column < 1 ||
               node.column > grid.column_count) {
      throw Failure(where(node) + "row " + std::to_string(node.row) + ", column " +
                    std::to_string(node.column) + " lies outside the grid of " +
                    std::to_string(grid.row_count) + " rows and " +
                    std::to_string(grid.column_count) + " columns");
    }
    cells.push_back(cell);
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const PlaneCell& a, const PlaneCell& b) { return a.order() < b.order(); });
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].order() == cells[i - 1].order()) {
      const PlaneCell& cell = cells[i];
      throw Failure(list.name + ", lines " +
                    std::to_string(std::min(cells[i - 1].line, cell.line)) + " and " +
                    std::to_string(std::max(cells[i - 1].line, cell.line)) +
                    ": two nodes in row " + std::to_string(cell.row) + ", column " +
                    std::to_string(cell.column) + " of plane " + std::to_string(cell.plane) +
                    "; a cell of a plane holds one node");
    }
  }
  return cells;
}

} // namespace tubnet
