/*
 * Compares the cell of each network node with the IBOUND and starting head arrays of the grid.
 * Both the flags by node and the warnings go through the node table by node number, pass over
 * nodes whose layer the grid does not have, and ask ibound_of for the rest. An empty IBOUND means
 * that nothing is known, so no node counts as inactive and no node is warned about.
 */
#include "modflow/cell_states.h"

#include <cstdint>

#include "text/message_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// Nodes of one kind told one by one up to this many.
constexpr std::size_t MOST_TOLD = 10;

// This must hold before `layer - 1` is used as an index into the grid's arrays.
bool inside_layers(const ModelState& model, const ModelGrid& grid, std::int32_t n) {
  const std::int32_t layer = model.node_table[static_cast<std::size_t>(n)][ML];
  return layer >= 1 && layer <= grid.layer_count;
}

std::string node_text(const ModelState& model, std::int32_t n) {
  const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
  return "node " + std::to_string(n) + " (" + cell_text(row[MR], row[MC]) + ", layer " +
         std::to_string(row[ML]) + ")";
}

} // namespace

double ibound_of(const ModelGrid& grid, std::int32_t row, std::int32_t column, std::int32_t layer) {
  if (grid.ibound.empty()) {
    return 1.0;
  }
  // The layer is not checked here when IBOUND is present, so callers rule out a layer outside the
  // grid first.
  return grid.ibound[static_cast<std::size_t>(layer - 1)].at(row, column, grid.column_count);
}

std::vector<bool> nodes_in_inactive_cells(const ModelState& model, const ModelGrid& grid) {
  std::vector<bool> inactive(static_cast<std::size_t>(model.node_count) + 1, false);
  for (std::int32_t n = 1; n <= model.node_count && !grid.ibound.empty(); ++n) {
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    // The layer test stands first so that ibound_of is not reached for a layer outside the grid;
    // such a node stays false.
    inactive[static_cast<std::size_t>(n)] =
        inside_layers(model, grid, n) && ibound_of(grid, row[MR], row[MC], row[ML]) == 0.0;
  }
  return inactive;
}

std::vector<std::string> cell_state_warnings(const ModelState& model, const ModelGrid& grid,
                                             const std::string& program) {
  std::vector<std::string> warnings;
  if (!grid.bas_unread.empty()) {
    warnings.push_back(program + ": note: " + grid.bas_unread +
                       "; the nodes' cells are not checked against IBOUND and STRT");
    return warnings;
  }
  if (grid.ibound.empty()) {
    return warnings;
  }
  const std::string file = warning_of_file(grid.bas_name);
  std::size_t inactive = 0;
  std::size_t above = 0;
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    if (!inside_layers(model, grid, n)) {
      continue;
    }
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    if (ibound_of(grid, row[MR], row[MC], row[ML]) == 0.0) {
      // The count goes on past the limit, because the closing line needs the total.
      if (++inactive <= MOST_TOLD) {
        warnings.push_back(file + node_text(model, n) +
                           " lies in a cell that the model holds inactive (IBOUND 0): the model "
                           "computes no head there, and the conduit exchanges no water with it");
      }
      // A node in an inactive cell is not compared with the starting head as well, so it gets one
      // warning at most.
      continue;
    }
    const float elevation = model.node_elevations[static_cast<std::size_t>(n)][1];
    // Only `ibound` was tested for being empty, so `starting_heads` must hold the same layers
    // whenever `ibound` is filled.
    const double start = grid.starting_heads[static_cast<std::size_t>(row[ML] - 1)].at(
        row[MR], row[MC], grid.column_count);
    if (elevation > start && ++above <= MOST_TOLD) {
      warnings.push_back(file + node_text(model, n) + " at elevation " + shortest_text(elevation) +
                         " lies above the model's starting head there (STRT " +
                         shortest_text(start) +
                         "): CFP's pipes must be full of water, and a conduit above the water "
                         "table gives a large budget discrepancy");
    }
  }
  // With 13 inactive nodes, ten are told one by one and this line reports 3 more.
  if (inactive > MOST_TOLD) {
    warnings.push_back(file + std::to_string(inactive - MOST_TOLD) +
                       " more nodes in inactive cells are not shown");
  }
  if (above > MOST_TOLD) {
    warnings.push_back(file + std::to_string(above - MOST_TOLD) +
                       " more nodes above the starting head are not shown");
  }
  return warnings;
}

} // namespace tubnet
