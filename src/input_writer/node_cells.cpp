#include "input_writer/node_cells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "text/failure.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The cell index, from 1, of `position` along `count` cells that start at
// `start` and step by `widths` in the direction `sign`: the cell whose lower
// edge (in that direction) the position reaches, the last cell for its far
// edge; 0 outside.
std::int32_t cell_along(double position, double start, const ModelArray& widths,
                        std::int32_t count, double sign) {
  const double distance = (position - start) * sign;
  if (distance < 0.0) {
    return 0;
  }
  if (widths.constant()) {
    const double width = widths[0];
    const double cells = std::floor(distance / width);
    if (cells < count) {
      return static_cast<std::int32_t>(cells) + 1;
    }
    return distance == width * count ? count : 0;
  }
  double edge = 0.0;
  for (std::int32_t i = 0; i < count; ++i) {
    edge += widths[static_cast<std::size_t>(i)];
    if (distance < edge) {
      return i + 1;
    }
  }
  return distance == edge ? count : 0;
}

// The sum of the widths of `count` cells.
double length_of(const ModelArray& widths, std::int32_t count) {
  if (widths.constant()) {
    return widths[0] * count;
  }
  double length = 0.0;
  for (std::int32_t i = 0; i < count; ++i) {
    length += widths[static_cast<std::size_t>(i)];
  }
  return length;
}

} // namespace

std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const std::optional<std::pair<double, double>>& origin) {
  const auto where = [&](const ListedNode& node) {
    return list.name + ", line " + std::to_string(node.line) + ": ";
  };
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
        y0 += length_of(grid.row_heights, grid.row_count);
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
      cell.column = cell_along(node.x, x0, grid.column_widths, grid.column_count, 1.0);
      cell.row = cell_along(node.y, y0, grid.row_heights, grid.row_count, -1.0);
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
