/*
 * Gives the rows of a node list their cells and elevations in the grid, and parts the rows that
 * carry only values from those that make a node. A row's cell is settled first, from its
 * coordinates or as written, because an elevation given by layer or depth is read from the grid at
 * that cell. The cells are then sorted, checked for duplicates and split. Joining finds the node
 * for each value row by binary search, so the nodes handed to it must be in the same order.
 */
#include "sources/node_cells.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "modflow/cell_locator.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/shortest_text.h"

namespace tubnet {

std::vector<PlaneCell> place_listed_nodes(const NodeList& list, const ModelGrid& grid,
                                          const GridPlacement& placement,
                                          std::vector<PlaneCell>* value_cells) {
  const auto where = [&](const ListedNode& node) { return Failure::where(list.name, node.line); };
  std::optional<CellLocator> locator;
  // The locator exists only for a list by position; the same flag guards its use in the loop.
  if (list.by_position) {
    locator.emplace(grid, placement);
  }
  std::vector<PlaneCell> cells;
  cells.reserve(list.nodes.size());
  for (const ListedNode& node : list.nodes) {
    PlaneCell cell{node.plane, node.row, node.column, node.elevation, node.link, node.line};
    if (list.by_position) {
      const std::optional<CellIndex> found = locator->cell_at(node.x, node.y);
      if (!found) {
        throw Failure(where(node) + "x " + shortest_text(node.x) + ", y " + shortest_text(node.y) +
                      " lies outside the grid (" + locator->extent_text() +
                      "; origin: " + placement.origin_text + ")");
      }
      cell.row = found->row;
      cell.column = found->column;
    } else if (node.row < 1 || node.row > grid.row_count || node.column < 1 ||
               node.column > grid.column_count) {
      throw Failure(where(node) + "row " + std::to_string(node.row) + ", column " +
                    std::to_string(node.column) + " lies outside the grid of " +
                    std::to_string(grid.row_count) + " rows and " +
                    std::to_string(grid.column_count) + " columns");
    }
    // A node given by its layer lies in the middle of the layer's thickness
    // at its cell; one given by its depth that far below the top.
    if (node.layer) {
      if (*node.layer > grid.layer_count) {
        throw Failure(where(node) + "layer " + std::to_string(*node.layer) +
                      ", but the model has " + std::to_string(grid.layer_count) + " layers");
      }
      // A layer with its top at 20 and its bottom at 10 puts the node at 15.
      cell.elevation = static_cast<float>((grid.top(cell.row, cell.column, *node.layer) +
                                           grid.bottom(cell.row, cell.column, *node.layer)) /
                                          2.0);
    } else if (node.depth) {
      // Depth counts from the top of layer 1, whichever layer the node then lies in: 3 below a top
      // of 20 gives 17.
      cell.elevation = static_cast<float>(grid.top(cell.row, cell.column, 1) - *node.depth);
    } else if (node.values_only) {
      // NO_NODE in the elevation marks the row until the split at the end, which tells the two
      // kinds apart by this value alone.
      cell.elevation = NO_NODE;
    }
    cells.push_back(cell);
  }
  // Sorting brings equal cells side by side, so that comparing neighbours finds every duplicate.
  // Value rows are still among the cells, so one that shares a cell with a node's row is refused
  // as well.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const PlaneCell& a, const PlaneCell& b) { return a.order() < b.order(); });
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (cells[i].order() == cells[i - 1].order()) {
      const PlaneCell& cell = cells[i];
      throw Failure(
          list.name + ", lines " + std::to_string(std::min(cells[i - 1].line, cell.line)) +
          " and " + std::to_string(std::max(cells[i - 1].line, cell.line)) + ": two nodes in row " +
          std::to_string(cell.row) + ", column " + std::to_string(cell.column) + " of plane " +
          std::to_string(cell.plane) + "; a cell of a plane holds one node");
    }
  }
  const auto without_node = [](const PlaneCell& cell) { return cell.elevation == NO_NODE; };
  // Copied out before the erase, since remove_if does not keep the elements it removes. The rows
  // are appended to what the vector already holds; with a null pointer they are dropped.
  if (value_cells != nullptr) {
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(*value_cells), without_node);
  }
  cells.erase(std::remove_if(cells.begin(), cells.end(), without_node), cells.end());
  return cells;
}

void join_value_cells(const NodeList& list, const std::vector<PlaneCell>& value_cells,
                      std::vector<PlaneCell>& nodes) {
  for (const PlaneCell& cell : value_cells) {
    const auto found = std::lower_bound(
        nodes.begin(), nodes.end(), cell,
        [](const PlaneCell& a, const PlaneCell& b) { return a.order() < b.order(); });
    // The search gives the first node not ordered before the cell, which may be a later one or the
    // end; only an equal order is a match.
    if (found == nodes.end() || found->order() != cell.order()) {
      throw Failure(Failure::where(list.name, cell.line) +
                    "the row gives no elevation, layer or depth, and no line gives a node at " +
                    cell_text(cell.row, cell.column) + " of plane " + std::to_string(cell.plane) +
                    ": give the node's elevation");
    }
    // A value row can set the node's mark but not clear it, and the node's elevation stays as it
    // was.
    found->mark = found->mark || cell.mark;
  }
}

} // namespace tubnet
