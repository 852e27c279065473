#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_state.h"

namespace tubnet {

// A piece of a network: nodes joined to one another by tubes, and to no
// node outside it. A node without a tube is a piece of its own.
struct NetworkPiece {
  std::int32_t first_node = 0; // its lowest node number
  std::int32_t size = 0;       // its number of nodes
};

// The pieces of the numbered network of `model`, in the order of their first
// nodes: one piece when every node can be reached from every other.
std::vector<NetworkPiece> find_network_pieces(const ModelState& model);

// The piece of each node, as an index into the pieces found, node n at n;
// what find_network_pieces sums up.
std::vector<std::int32_t> piece_of_each_node(const ModelState& model);

// The pieces for a message, the first 20 of them:
//   "12 nodes from node 1, 2 nodes from node 13, 1 node from node 15"
// then "and 41 more" for the rest.
std::string list_pieces(const std::vector<NetworkPiece>& pieces);

} // namespace tubnet
