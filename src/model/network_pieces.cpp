/*
 * Finds which nodes the tubes join together, by a union-find over node numbers. The sets are built
 * first, then numbered from 0 in one walk over the nodes, and a second walk over those numbers
 * gathers the first node and size of each piece. Both walks go in rising node order, which the
 * numbering relies on.
 */
#include "model/network_pieces.h"

#include <numeric>
#include <utility>

namespace tubnet {

namespace {

// The root of `node`'s set, halving the path on the way.
std::int32_t root_of(std::vector<std::int32_t>& parent, std::int32_t node) {
  // A parent never has a higher number than its child, so the climb ends at a node that is its own
  // parent.
  while (parent[static_cast<std::size_t>(node)] != node) {
    std::int32_t& up = parent[static_cast<std::size_t>(node)];
    up = parent[static_cast<std::size_t>(up)];
    node = up;
  }
  return node;
}

} // namespace

std::vector<std::int32_t> piece_of_each_node(const ModelState& model) {
  // Sets joined tube by tube, each under its lowest node, so that walking the
  // nodes in order meets every piece first at its first node.
  std::vector<std::int32_t> parent(static_cast<std::size_t>(model.node_count) + 1);
  std::iota(parent.begin(), parent.end(), 0);
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    std::int32_t a = root_of(parent, tube[1]);
    std::int32_t b = root_of(parent, tube[2]);
    if (a != b) {
      if (b < a) {
        std::swap(a, b);
      }
      parent[static_cast<std::size_t>(b)] = a;
    }
  }
  std::vector<std::int32_t> piece(parent.size(), -1);
  std::int32_t pieces = 0;
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const std::int32_t root = root_of(parent, n);
    // A root is the lowest node of its set, so its piece is known before any other member asks:
    // with tubes 1-3 and 2-4, nodes 1 to 4 get 0, 1, 0, 1.
    piece[static_cast<std::size_t>(n)] =
        root == n ? pieces++ : piece[static_cast<std::size_t>(root)];
  }
  return piece;
}

std::vector<NetworkPiece> find_network_pieces(const ModelState& model) {
  const std::vector<std::int32_t> piece = piece_of_each_node(model);
  std::vector<NetworkPiece> pieces;
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const auto index = static_cast<std::size_t>(piece[static_cast<std::size_t>(n)]);
    // New piece numbers turn up as 0, 1, 2 and so on, so an index equal to the size means a piece
    // not met before.
    if (index == pieces.size()) {
      pieces.push_back(NetworkPiece{n, 0});
    }
    ++pieces[index].size;
  }
  return pieces;
}

std::string list_pieces(const std::vector<NetworkPiece>& pieces) {
  constexpr std::size_t SHOWN = 20;
  std::string text;
  for (std::size_t i = 0; i < pieces.size() && i < SHOWN; ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(pieces[i].size) +
            (pieces[i].size == 1 ? " node" : " nodes") + " from node " +
            std::to_string(pieces[i].first_node);
  }
  if (pieces.size() > SHOWN) {
    text += ", and " + std::to_string(pieces.size() - SHOWN) + " more";
  }
  return text;
}

} // namespace tubnet
