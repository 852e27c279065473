/*
 * Carries the values of the source lines and the node list over to the numbered nodes and tubes of
 * a network already built. Each placed cell is looked up in the model's grid, checked for its node
 * and elevation, and given the values of the first line through it, then those of its list row.
 * Rows that carry values only come next, and the tubes last, each seeking a line that passes both
 * its ends. The searches need the passes sorted by plane, row and column, and by line within a
 * cell.
 */
#include "sources/network_values.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include "model/plane_of_node.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The passes of the lines through one cell, in the order of the lines.
std::span<const CellPass> passes_at(const std::vector<CellPass>& passes, std::int32_t plane,
                                    std::int32_t row, std::int32_t column) {
  const auto key = std::tuple(plane, row, column);
  const auto cell_of = [](const CellPass& pass) {
    return std::tuple(pass.plane, pass.row, pass.column);
  };
  // The two partition points bound the run of passes with an equal key; a cell that no line passes
  // gives an empty span.
  const auto first = std::partition_point(
      passes.begin(), passes.end(), [&](const CellPass& pass) { return cell_of(pass) < key; });
  const auto last = std::partition_point(
      first, passes.end(), [&](const CellPass& pass) { return cell_of(pass) == key; });
  return {first, last};
}

// The node of a cell of a plane; 0 for none, also outside the network's grid.
std::int32_t node_at(const ModelState& model, std::int32_t plane, std::int32_t row,
                     std::int32_t column) {
  const bool inside = plane >= 1 && plane <= model.plane_count && row >= 1 &&
                      row <= model.row_count && column >= 1 && column <= model.column_count;
  // The grid is asked only once the indices are known to be in range.
  return inside ? model.node_grid(row, column, plane) : 0;
}

// The values of a row of the list, over those of the first line.
void take_row(NodeValues& given, const ListedNode& row) {
  given.list_line = row.line;
  given.name = row.name;
  // Only the exchange coefficient can come from a line as well, so a row without one leaves the
  // line's value standing. Head and recharge have no other source here and are copied even when
  // empty.
  if (row.exchange) {
    given.exchange = row.exchange;
  }
  given.head = row.head;
  given.recharge = row.recharge;
}

} // namespace

NetworkValues network_values(const ModelState& model, const ReadSources& sources,
                             const std::string& input_file) {
  const PlacedTraces& placed = sources.placed;
  NetworkValues values;
  values.lines = placed.placed;
  values.tubes_of_line.assign(values.lines.size(), 0);
  std::map<std::int64_t, const ListedNode*> row_of_line;
  for (const ListedNode& node : sources.list.nodes) {
    row_of_line.emplace(node.line, &node);
  }
  // What gives each node: the list's row, or the first line through it.
  const auto giver = [&](const PlaneCell& cell) {
    if (cell.line > 0) {
      return line_of_file(sources.list.name, cell.line) + "the row ";
    }
    const std::span<const CellPass> through =
        passes_at(placed.passes, cell.plane, cell.row, cell.column);
    const PlacedLine& line = values.lines[through.empty() ? 0 : through.front().line];
    return line.file + ": " + line.label + " ";
  };
  values.nodes.assign(static_cast<std::size_t>(model.node_count) + 1, NodeValues{});
  for (const PlaneCell& cell : placed.cells) {
    const std::int32_t node = node_at(model, cell.plane, cell.row, cell.column);
    const std::string where =
        cell_text(cell.row, cell.column) + " of plane " + std::to_string(cell.plane);
    if (node == 0) {
      throw Failure(giver(cell) + "gives a node at " + where + ", where " + input_file +
                    " has none: it was not written from these sources; write it again with "
                    "tubnet-input");
    }
    const float elevation = model.node_elevations[static_cast<std::size_t>(node)][1];
    // Compared exactly, with no tolerance: the smallest difference between the two floats counts
    // as a mismatch.
    if (elevation != cell.elevation) {
      throw Failure(giver(cell) + "gives the node at " + where + " the elevation " +
                    shortest_text(cell.elevation) + ", " + input_file + " " +
                    shortest_text(elevation) +
                    ": it was not written from these sources; write it again with tubnet-input");
    }
    NodeValues& given = values.nodes[static_cast<std::size_t>(node)];
    const std::span<const CellPass> through =
        passes_at(placed.passes, cell.plane, cell.row, cell.column);
    // The line's values go in before the list's row is taken, so that an exchange coefficient in
    // the row replaces the line's.
    if (!through.empty()) {
      given.line = static_cast<std::int32_t>(through.front().line);
      given.exchange = values.lines[through.front().line].values[ConduitValue::exchange];
    }
    if (cell.line > 0) {
      take_row(given, *row_of_line.at(cell.line));
    }
  }
  // Runs after the loop above, so that an exchange coefficient given by such a row replaces one
  // taken there from a line.
  for (const PlaneCell& cell : sources.value_cells) {
    take_row(
        values.nodes[static_cast<std::size_t>(node_at(model, cell.plane, cell.row, cell.column))],
        *row_of_line.at(cell.line));
  }
  const PlaneOfNode plane_of(model);
  // Tubes name their ends by node number, while passes are kept by cell, so the number is led back
  // to its plane, row and column.
  const auto passes_of = [&](std::int32_t node) {
    const NodeRow& row = model.node_table[static_cast<std::size_t>(node)];
    return passes_at(placed.passes, plane_of(node), row[MR], row[MC]);
  };
  values.tubes.assign(static_cast<std::size_t>(model.tube_count) + 1, TubeValues{});
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const std::span<const CellPass> from = passes_of(tube[1]);
    const std::span<const CellPass> to = passes_of(tube[2]);
    // The first line through both ends, at the middle of the tube; else the
    // first through either, at its end.
    std::optional<std::pair<std::uint32_t, double>> taken;
    // Where the line passes the two cells far apart along it (a U-turn
    // beside itself), the tube is no stretch of it: the mean of its values
    // at the two.
    std::optional<std::pair<double, double>> apart;
    bool joins = false;
    for (auto a = from.begin(), b = to.begin(); a != from.end() && b != to.end();) {
      if (a->line == b->line) {
        const double gap = std::abs(a->along - b->along);
        const double reach = (a->stretch + b->stretch) / 2.0;
        taken.emplace(a->line, (a->along + b->along) / 2.0);
        // Passes at 10 and 14 with stretches of 5 and 3 have a gap of 4 and a reach of 4: they
        // adjoin, and the value at 12 is used. With the same stretches, passes at 10 and 50 are
        // apart. The relative and the absolute margin keep rounding from parting cells that just
        // meet.
        if (gap > reach * (1.0 + 1e-9) + 1e-9) {
          apart.emplace(a->along, b->along);
        }
        break;
      }
      a->line < b->line ? ++a : ++b;
    }
    if (!taken && (!from.empty() || !to.empty())) {
      joins = true;
      // Each front is the lowest line index at its end, so comparing the fronts finds the first
      // line of either. The tests for empty spans come first because front needs an element.
      const CellPass& first = to.empty() || (!from.empty() && from.front().line < to.front().line)
                                  ? from.front()
                                  : to.front();
      taken.emplace(first.line, first.along);
    }
    // No line passes either end: the tube keeps its line of -1 and its empty values, and no line
    // counts it.
    if (!taken) {
      continue;
    }
    TubeValues& given = values.tubes[static_cast<std::size_t>(t)];
    given.line = static_cast<std::int32_t>(taken->first);
    given.joins = joins;
    const PlacedLine& line = values.lines[taken->first];
    for (std::size_t k = 0; k < given.pipe.size(); ++k) {
      const auto kind = static_cast<ConduitValue>(k);
      given.pipe[k] = line.value_at(kind, taken->second);
      // The mean replaces the midpoint's value, which would come from the stretch between the two
      // passes: 2.0 at one and 4.0 at the other give 3.0. The dereferences rely on a kind with a
      // value at the midpoint having one at both passes too.
      if (apart && given.pipe[k]) {
        given.pipe[k] =
            (*line.value_at(kind, apart->first) + *line.value_at(kind, apart->second)) / 2.0;
      }
    }
    ++values.tubes_of_line[taken->first];
  }
  return values;
}

} // namespace tubnet
