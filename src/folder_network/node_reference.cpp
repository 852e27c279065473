/*
 * Turns the text by which an option names a node into a NodeReference, and that reference into a
 * node number of a model. Parsing needs no model, so a name or an XY point is only stored, and the
 * caller has to find its cell before node_of can look it up. Numbers and cells can go straight
 * from one to the other.
 */
#include "folder_network/node_reference.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "text/failure.h"
#include "text/letter_case.h"
#include "text/message_text.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

bool parse_number(std::string_view text, std::int32_t& number) {
  return parse_integer(text, number) == NumberStatus::ok && number >= 1;
}

} // namespace

bool parse_node_reference(std::string_view text, NodeReference& reference) {
  // Each form clears the fields of the others, so a reused reference keeps no earlier node. After
  // false it may be partly filled, as with "4,x,2", where row is already 4, and must not be used.
  reference.name.clear();
  reference.point.reset();
  if (text.size() > 3 && lower_case(std::string(text.substr(0, 3))) == "xy:") {
    text.remove_prefix(3);
    const std::size_t first = text.find(',');
    // Without a comma, first + 1 wraps round to 0 and this search finds none either, so the test
    // of second covers both commas.
    const std::size_t second = text.find(',', first + 1);
    double x = 0.0;
    double y = 0.0;
    reference.number = reference.row = reference.column = 0;
    if (second == std::string_view::npos || !parse_double(text.substr(0, first), x) ||
        !parse_double(text.substr(first + 1, second - first - 1), y) ||
        !parse_number(text.substr(second + 1), reference.plane)) {
      return false;
    }
    reference.point = std::pair(x, y);
    return true;
  }
  // A name begins as no number does.
  const char lead = text.empty() ? '0' : text.front();
  if (text.find(',') == std::string_view::npos && !std::isdigit(static_cast<unsigned char>(lead)) &&
      lead != '+' && lead != '-' && lead != '.' && lead != ' ') {
    reference.number = reference.row = reference.column = reference.plane = 0;
    reference.name = text;
    return true;
  }
  const std::size_t first = text.find(',');
  if (first == std::string_view::npos) {
    reference.row = reference.column = reference.plane = 0;
    return parse_number(text, reference.number);
  }
  const std::size_t second = text.find(',', first + 1);
  reference.number = 0;
  return second != std::string_view::npos && parse_number(text.substr(0, first), reference.row) &&
         parse_number(text.substr(first + 1, second - first - 1), reference.column) &&
         parse_number(text.substr(second + 1), reference.plane);
}

std::int32_t node_of(const NodeReference& reference, const ModelState& model,
                     const std::string& program) {
  if (reference.number > 0) {
    if (reference.number > model.node_count) {
      throw UsageError(program + ": " + reference.option + " names node " +
                       std::to_string(reference.number) + ", but the network has " +
                       std::to_string(model.node_count) + " nodes");
    }
    return reference.number;
  }
  // Only upper bounds are tested, since parsed rows, columns and planes start at 1. The test comes
  // before the grid lookup so that a cell outside is not looked up; it yields 0, as a cell without
  // a node does, and gets the same message.
  const bool inside = reference.row <= model.row_count && reference.column <= model.column_count &&
                      reference.plane <= model.plane_count;
  const std::int32_t node =
      inside ? model.node_grid(reference.row, reference.column, reference.plane) : 0;
  if (node == 0) {
    throw UsageError(program + ": " + reference.option + " " + reference.given + ": plane " +
                     std::to_string(reference.plane) + " has no node in " +
                     cell_text(reference.row, reference.column));
  }
  return node;
}

} // namespace tubnet
