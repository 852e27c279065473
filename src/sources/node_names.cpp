/*
 * Turns node references given as a point or by a row's name into grid cells, writing the result
 * into the references themselves. A point goes through CellLocator with the grid and placement of
 * the sources; a name is first looked up in the node list, and the line number of its row then
 * leads to the cell. References already resolved stay as they are. The first one that fails
 * throws, with those before it already filled in.
 */
#include "sources/node_names.h"

#include <optional>

#include "modflow/cell_locator.h"
#include "text/failure.h"
#include "text/letter_case.h"
#include "text/quoted_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// The cell of the row of `list` on `line`, among the cells placed.
const PlaneCell* cell_of_row(const ReadSources& sources, std::int64_t line) {
  // Nodes and rows with values alone sit in separate vectors; the line number ties a cell of
  // either to its row.
  for (const std::vector<PlaneCell>* cells : {&sources.listed, &sources.value_cells}) {
    for (const PlaneCell& cell : *cells) {
      if (cell.line == line) {
        return &cell;
      }
    }
  }
  return nullptr;
}

} // namespace

void resolve_node_references(const std::vector<NodeReference*>& references,
                             const ReadSources* sources, const std::string& program) {
  for (NodeReference* reference : references) {
    if (!reference->unresolved()) {
      continue;
    }
    const std::string where = program + ": " + reference->option + " " + reference->given + ": ";
    if (reference->point) {
      if (sources == nullptr) {
        throw UsageError(where + "a point needs the model (--model, or the record of the "
                                 "sources)");
      }
      const auto [x, y] = *reference->point;
      const std::optional<CellIndex> cell =
          CellLocator(sources->grid, sources->placement).cell_at(x, y);
      if (!cell) {
        throw UsageError(where + "x " + shortest_text(x) + ", y " + shortest_text(y) +
                         " lies outside the grid (" +
                         CellLocator(sources->grid, sources->placement).extent_text() +
                         "; origin: " + sources->placement.origin_text + ")");
      }
      // The plane is left as the reference holds it: a point gives row and column alone.
      reference->row = cell->row;
      reference->column = cell->column;
      continue;
    }
    if (sources == nullptr || sources->list.name.empty()) {
      throw UsageError(where + "a node named " + quote_text(reference->name) +
                       " needs the node list that names it (--nodes with --model, or the "
                       "record of the sources)");
    }
    const ListedNode* found = nullptr;
    const std::string wanted = lower_case(reference->name);
    // The loop runs on after a match so that a second row of the same name is caught; case is
    // ignored, so "W1" and "w1" clash.
    for (const ListedNode& row : sources->list.nodes) {
      if (lower_case(row.name) != wanted) {
        continue;
      }
      if (found != nullptr) {
        throw UsageError(where + "lines " + std::to_string(found->line) + " and " +
                         std::to_string(row.line) + " of " + sources->list.name +
                         " are both named " + quote_text(reference->name));
      }
      found = &row;
    }
    // A row that has a name but no cell ends in the same message as a name not found.
    const PlaneCell* cell = found != nullptr ? cell_of_row(*sources, found->line) : nullptr;
    if (cell == nullptr) {
      throw UsageError(where + "no row of " + sources->list.name + " is named " +
                       quote_text(reference->name));
    }
    reference->row = cell->row;
    reference->column = cell->column;
    reference->plane = cell->plane;
  }
}

} // namespace tubnet
