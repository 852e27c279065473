#include "input_writer/stop_description.h"

#include <algorithm>
#include <tuple>

#include "model/plane_of_node.h"
#include "modflow/cell_locator.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The layers of a node's cell, for a message: ", in layer 2 from 95 to 50",
// or ", outside the layers of its cell from 95 to 0".
std::string layers_of(const ModelState& model, std::int32_t row, std::int32_t column,
                      std::int32_t plane) {
  const std::int32_t n = model.node_grid(row, column, plane);
  const std::int32_t layer = n > 0 ? model.node_table[static_cast<std::size_t>(n)][ML] : 0;
  const auto surface = [&](std::int32_t k) {
    return shortest_text(model.layer_surfaces(row, column, k));
  };
  if (layer >= 1 && layer <= model.layer_count) {
    return ", in layer " + std::to_string(layer) + " from " + surface(layer) + " to " +
           surface(layer + 1);
  }
  return ", outside the layers of its cell from " + surface(1) + " to " +
         surface(model.layer_count + 1);
}

// What a node of the list is and where it lies, for a message: "x 1120,
// y 4995, row 2, column 3, plane 1, elevation 97.5, outside the layers of
// its cell from 95 to 0".
std::string listed_node_facts(const PlaneCell& cell, const NodeList& list,
                              const ModelState& model) {
  std::string facts;
  if (list.by_position) {
    const auto node = std::lower_bound(
        list.nodes.begin(), list.nodes.end(), cell.line,
        [](const ListedNode& listed, std::int64_t line) { return listed.line < line; });
    facts = "x " + shortest_text(node->x) + ", y " + shortest_text(node->y) + ", ";
  }
  facts += "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column) +
           ", plane " + std::to_string(cell.plane) + ", elevation " + shortest_text(cell.elevation);
  return facts + layers_of(model, cell.row, cell.column, cell.plane);
}

// The cells of the planes where tubnet would stop: the node's, or the
// cell's in the two planes concerned.
std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>
stop_places(const FolderNetwork& network) {
  const InputInconsistency& stop = *network.inconsistency;
  const ModelState& model = network.model;
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> places;
  if (stop.layout == LAYOUT_NODE && stop.value1 >= 1 && stop.value1 <= model.node_count) {
    const NodeRow& node = model.node_table[static_cast<std::size_t>(stop.value1)];
    places.emplace_back(PlaneOfNode(model)(stop.value1), node[MR], node[MC]);
  } else if (stop.layout == LAYOUT_CELL) {
    places.emplace_back(stop.value3 - 1, stop.value1, stop.value2);
    places.emplace_back(stop.value3, stop.value1, stop.value2);
  }
  return places;
}

} // namespace

// Where tubnet would stop on the file written: the message and, for a node,
// its cell.
std::string describe_stop(const FolderNetwork& network) {
  std::string text = describe_inconsistency(*network.inconsistency);
  const InputInconsistency& stop = *network.inconsistency;
  if (stop.layout == LAYOUT_NODE && stop.value1 >= 1 && stop.value1 <= network.model.node_count) {
    const NodeRow& node = network.model.node_table[static_cast<std::size_t>(stop.value1)];
    text += " (row " + std::to_string(node[MR]) + ", column " + std::to_string(node[MC]) + ")";
  }
  return text;
}

// Where tubnet would stop on the file written, told by the lines of the
// list that gave the nodes concerned; empty when the list gave none of them.
std::string describe_stop_in_list(const FolderNetwork& network, const std::vector<PlaneCell>& cells,
                                  const NodeList& list, const std::string& output) {
  const InputInconsistency& stop = *network.inconsistency;
  const ModelState& model = network.model;
  const auto places = stop_places(network);
  std::vector<const PlaneCell*> listed;
  for (const auto& place : places) {
    const auto found = std::lower_bound(
        cells.begin(), cells.end(), place,
        [](const PlaneCell& cell, const auto& wanted) { return cell.order() < wanted; });
    if (found != cells.end() && found->order() == place && found->line > 0) {
      listed.push_back(&*found);
    }
  }
  if (listed.empty()) {
    return {};
  }
  std::string lines = listed.size() == 1 ? ", line " : ", lines ";
  std::string facts;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    lines += (i > 0 ? " and " : "") + std::to_string(listed[i]->line);
    facts += (i > 0 ? "; " : "") + listed_node_facts(*listed[i], list, model);
  }
  return list.name + lines + ": " + facts + ": " + output +
         " is not written, since tubnet would stop at " +
         (listed.size() == 1 ? "this node: " : "these nodes: ") + describe_inconsistency(stop);
}

std::string describe_stop_in_lines(const FolderNetwork& network, const PlacedTraces& placed,
                                   const std::vector<PlaneCell>& cells, const ModelGrid& grid,
                                   const std::string& output) {
  const ModelState& model = network.model;
  std::string facts;
  std::size_t named = 0;
  for (const auto& place : stop_places(network)) {
    const auto found =
        std::lower_bound(placed.owners.begin(), placed.owners.end(), place,
                         [](const CellPass& pass, const auto& wanted) {
                           return std::tuple(pass.plane, pass.row, pass.column) < wanted;
                         });
    if (found == placed.owners.end() ||
        std::tuple(found->plane, found->row, found->column) != place) {
      continue;
    }
    const auto cell =
        std::lower_bound(cells.begin(), cells.end(), place,
                         [](const PlaneCell& c, const auto& wanted) { return c.order() < wanted; });
    const PlacedLine& line = placed.placed[found->line];
    // The stretch of the line: between which of its vertices.
    const auto after = std::upper_bound(line.along.begin(), line.along.end(), found->along);
    const auto vertex = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
        after - line.along.begin(), 1, static_cast<std::ptrdiff_t>(line.along.size()) - 1));
    facts += (named++ > 0 ? "; " : "") + line.file + ": " + line.label + ", " +
             length_text(grid, found->along) + " along it, between vertices " +
             std::to_string(vertex) + " and " + std::to_string(vertex + 1) + ": row " +
             std::to_string(found->row) + ", column " + std::to_string(found->column) + ", plane " +
             std::to_string(found->plane) + ", elevation " + shortest_text(cell->elevation) +
             layers_of(model, found->row, found->column, found->plane);
  }
  if (named == 0) {
    return {};
  }
  return facts + ": " + output + " is not written, since tubnet would stop at " +
         (named == 1 ? "this node: " : "these nodes: ") +
         describe_inconsistency(*network.inconsistency);
}

} // namespace tubnet
