/*
 * Runs a fixed series of checks over the node and tube tables and throws at the first one that
 * finds a problem. Each check takes the model, changes nothing, and returns either a message
 * without the program's name or nullopt for a pass. check_cfp_network alone adds the "tubnet-cfp:
 * " prefix and throws, so a new check needs only the same signature and a place in its list.
 */
#include "cfp/check_cfp_network.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/cfp_elevation.h"
#include "model/network_pieces.h"
#include "model/plane_of_node.h"

#include "text/failure.h"

namespace tubnet {

namespace {

std::optional<std::string> check_has_nodes(const ModelState& model) {
  if (model.node_count < 1) {
    return std::string("the network has no node; CFP needs at least one");
  }
  return std::nullopt;
}

// Sorts the nodes by cell and compares each with the one before it, which avoids comparing every
// pair. The node number is the last sort key, so of two nodes in one cell the message names the
// lower one first.
std::optional<std::string> check_one_node_per_cell(const ModelState& model) {
  // (layer, row, column, node) sorted: nodes sharing a cell come together.
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>> cells;
  cells.reserve(static_cast<std::size_t>(model.node_count));
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
    cells.emplace_back(node[ML], node[MR], node[MC], n);
  }
  std::sort(cells.begin(), cells.end());
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const auto& [layer, row, column, node] = cells[i];
    const auto& [other_layer, other_row, other_column, other_node] = cells[i - 1];
    if (layer == other_layer && row == other_row && column == other_column) {
      return "nodes " + std::to_string(other_node) + " and " + std::to_string(node) +
             " lie in one model cell (row " + std::to_string(row) + ", column " +
             std::to_string(column) + ", layer " + std::to_string(layer) +
             "); CFP allows one node in a cell";
    }
  }
  return std::nullopt;
}

// Gathers every mention of a tube from the node table, then compares the mentions with the ends in
// the tube table. Tube 7 between nodes 3 and 5 passes with nodes {3, 5} and neighbours {5, 3}.
std::optional<std::string> check_tubes_listed_twice(const ModelState& model) {
  // Where each tube is listed: the nodes, and the neighbour named beside it.
  struct Listing {
    int count = 0;
    std::int32_t nodes[2] = {};
    std::int32_t neighbours[2] = {};
  };
  std::vector<Listing> listings(static_cast<std::size_t>(model.tube_count) + 1);
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
    for (std::size_t column = TB1; column < TB1 + NEIGHBOUR_COLUMNS; ++column) {
      const std::int32_t tube = node[column];
      // An entry that is no tube number is passed over, which also keeps the index into listings
      // within its bounds.
      if (tube < 1 || tube > model.tube_count) {
        continue;
      }
      Listing& listing = listings[static_cast<std::size_t>(tube)];
      // The arrays hold two mentions. A third is only counted, which is enough to fail the test
      // for a count of 2 below.
      if (listing.count < 2) {
        listing.nodes[listing.count] = n;
        // The neighbour columns run parallel to the tube columns, TB1 - NB1 places before them.
        listing.neighbours[listing.count] = node[column - (TB1 - NB1)];
      }
      ++listing.count;
    }
  }
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const Listing& listing = listings[static_cast<std::size_t>(t)];
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    // minmax disregards which end the tube row gives first, since the mentions were gathered in
    // ascending node number.
    const bool ends_match =
        listing.count == 2 &&
        std::minmax(listing.nodes[0], listing.nodes[1]) == std::minmax(tube[1], tube[2]) &&
        listing.neighbours[0] == listing.nodes[1] && listing.neighbours[1] == listing.nodes[0];
    if (!ends_match) {
      return "tube " + std::to_string(t) + " (node " + std::to_string(tube[1]) + " - node " +
             std::to_string(tube[2]) + ") is not listed by exactly its two nodes";
    }
  }
  return std::nullopt;
}

// Uses the value from geoheight_value, as check_against_model does, but holds it against the
// network's own layers rather than the model's DIS file.
std::optional<std::string> check_elevations_in_layers(const ModelState& model) {
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    if (!lies_within_layer(model, n, geoheight_value(model, n))) {
      return "node " + std::to_string(n) + " does not lie within layer " +
             std::to_string(model.node_table[static_cast<std::size_t>(n)][ML]) + " of its cell";
    }
  }
  return std::nullopt;
}

// CFP reads a node without a tube, a piece of one node, but its conduit
// solver then stops.
std::optional<std::string> check_every_node_has_a_tube(const ModelState& model) {
  for (const NetworkPiece& piece : find_network_pieces(model)) {
    // A tube joins its two nodes into one piece, so a piece of size 1 is a node that nothing
    // joins.
    if (piece.size == 1) {
      const std::int32_t n = piece.first_node;
      const NodeRow& node = model.node_table[static_cast<std::size_t>(n)];
      return "node " + std::to_string(n) + " (row " + std::to_string(node[MR]) + ", column " +
             std::to_string(node[MC]) + ", plane " + std::to_string(PlaneOfNode(model)(n)) +
             ") has no tube; the model's conduit solver stops at such a node (SINGULAR MATRIX) "
             "and writes no result: join it to a node beside it or remove it";
    }
  }
  return std::nullopt;
}

} // namespace

void check_cfp_network(const ModelState& model) {
  // The order decides which problem is reported when there are several. The functions must share
  // one signature for the braced list to compile.
  for (const auto check : {check_has_nodes, check_one_node_per_cell, check_tubes_listed_twice,
                           check_elevations_in_layers, check_every_node_has_a_tube}) {
    if (std::optional<std::string> problem = check(model)) {
      throw Failure("tubnet-cfp: " + *problem);
    }
  }
}

} // namespace tubnet
