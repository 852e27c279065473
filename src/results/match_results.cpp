#include "results/match_results.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/cfp_elevation.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// How closely the listing's echo of an elevation gives it.
constexpr double ECHO_PRECISION = 1e-9;

using NeighbourTubes = std::vector<std::pair<std::int32_t, std::int32_t>>; // neighbour, tube

// The tubes of a node to its neighbours, in order of the neighbours, from a
// row of the node table or of the listing's echo of it.
template <typename Row> NeighbourTubes tubes_of(const Row& row) {
  // Sorting the pairs makes two rows equal when they hold the same tubes to the same neighbours,
  // whatever columns these stand in. A neighbour's tube lies TB1 - NB1 columns further on; a
  // column whose neighbour is 0 or less is left out.
  NeighbourTubes tubes;
  for (std::size_t column = NB1; column < NB1 + NEIGHBOUR_COLUMNS; ++column) {
    if (row[static_cast<std::size_t>(column)] > 0) {
      tubes.emplace_back(row[static_cast<std::size_t>(column)],
                         row[static_cast<std::size_t>(column + TB1 - NB1)]);
    }
  }
  std::sort(tubes.begin(), tubes.end());
  return tubes;
}

std::string tubes_text(const NeighbourTubes& tubes) {
  if (tubes.empty()) {
    return "no tube";
  }
  std::string text = tubes.size() == 1 ? "the tube " : "the tubes ";
  for (std::size_t i = 0; i < tubes.size(); ++i) {
    text += (i > 0 ? ", " : "") + std::to_string(tubes[i].second) + " (to node " +
            std::to_string(tubes[i].first) + ")";
  }
  return text;
}

std::string cell_text(std::int32_t row, std::int32_t column, std::int32_t layer) {
  return tubnet::cell_text(row, column) + ", layer " + std::to_string(layer);
}

// The first node where the listing's echo of the network differs from it.
std::optional<std::string> echo_mismatch(const ModelState& model, const NetworkEcho& echo) {
  if (!echo.nodes.empty() && static_cast<std::int64_t>(echo.nodes.size()) != model.node_count) {
    return "it echoes " + std::to_string(echo.nodes.size()) +
           " nodes (NBR-ARRAY), INPUT.DAT's network has " + std::to_string(model.node_count);
  }
  for (std::int32_t n = 1; n <= model.node_count; ++n) {
    const NodeRow& row = model.node_table[static_cast<std::size_t>(n)];
    const std::string node = "node " + std::to_string(n);
    if (!echo.nodes.empty()) {
      const auto& echoed = echo.nodes[static_cast<std::size_t>(n - 1)];
      bool same_cell = true;
      for (const std::size_t column : {MC, MR, ML}) {
        const std::int32_t value = echoed[static_cast<std::size_t>(column)];
        same_cell = same_cell && (value < 0 || value == row[static_cast<std::size_t>(column)]);
      }
      if (!same_cell) {
        return node + " lies in " + cell_text(echoed[MR], echoed[MC], echoed[ML]) +
               " there (NBR-ARRAY), in INPUT.DAT's network in " +
               cell_text(row[MR], row[MC], row[ML]);
      }
      const bool readable = std::none_of(echoed.begin() + NB1, echoed.end(),
                                         [](std::int32_t value) { return value < 0; });
      if (readable && tubes_of(echoed) != tubes_of(row)) {
        return node + " has " + tubes_text(tubes_of(echoed)) +
               " there (NBR-ARRAY), in INPUT.DAT's network " + tubes_text(tubes_of(row));
      }
    }
    if (static_cast<std::size_t>(n) <= echo.elevations.size()) {
      // The model echoes the elevation that TUBNET.CFP gives it, as it read
      // it, with a fixed number of decimals: equal within those.
      const double echoed = echo.elevations[static_cast<std::size_t>(n - 1)];
      const double given = geoheight_value(model, n);
      if (!std::isnan(echoed) &&
          std::abs(echoed - given) > ECHO_PRECISION * std::max(1.0, std::abs(given))) {
        return node + " lies at elevation " + shortest_text(echoed) +
               " there (NODE ELEVATIONS), in INPUT.DAT's network at " + geoheight_text(model, n);
      }
    }
  }
  return std::nullopt;
}

} // namespace

void match_results(const ModelState& model, CfpResults& results,
                   std::int64_t& tubes_ordered_by_number) {
  const auto nodes = static_cast<std::int64_t>(results.nodes.size());
  const auto tubes = static_cast<std::int64_t>(results.tubes.size());
  if (nodes != model.node_count || tubes != model.tube_count) {
    throw Failure(results.listing + ": its results are of a network of " + std::to_string(nodes) +
                  " nodes and " + std::to_string(tubes) + " tubes, INPUT.DAT's has " +
                  std::to_string(model.node_count) + " and " + std::to_string(model.tube_count));
  }
  if (const std::optional<std::string> problem = echo_mismatch(model, results.echo)) {
    throw Failure(results.listing + ": its network is not INPUT.DAT's: " + *problem);
  }
  tubes_ordered_by_number = 0;
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    TubeResult& result = results.tubes[static_cast<std::size_t>(t - 1)];
    // A hidden node is the other end of the network's tube, or both hidden
    // ends are its two nodes.
    const auto [low, high] = std::minmax(tube[1], tube[2]);
    if (result.begin == 0 && result.end == 0) {
      result.begin = low;
      result.end = high;
      ++tubes_ordered_by_number;
    } else if (result.begin == 0) {
      result.begin = result.end == tube[1] ? tube[2] : tube[1];
    } else if (result.end == 0) {
      result.end = result.begin == tube[1] ? tube[2] : tube[1];
    }
    const bool same = std::minmax(result.begin, result.end) == std::minmax(tube[1], tube[2]);
    if (!same) {
      throw Failure(results.listing + ": tube " + std::to_string(t) + " joins nodes " +
                    std::to_string(result.begin) + " and " + std::to_string(result.end) +
                    " there, in INPUT.DAT's network nodes " + std::to_string(tube[1]) + " and " +
                    std::to_string(tube[2]));
    }
    // The listing's flow runs from CFP's first node to its second.
    if (result.flow.value) {
      result.flow_along_network =
          result.begin == tube[1] ? *result.flow.value : -*result.flow.value;
    }
  }
}

} // namespace tubnet
