#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/model_state.h"

namespace tubnet {

// A node of the network as an option of the command line names it: by its
// number, by ROW,COLUMN,PLANE, the cell of a node plane that holds it, by
// the name of a row of the node list, or by XY:X,Y,PLANE, a point in the
// model's coordinates. The one form for every option that names a node
// (tubnet-view's --series, tubnet-cfp's --fixed-head), and the one message
// for a node the network lacks. A name or a point becomes a cell once the
// list or the model is read.
struct NodeReference {
  NodeReference(std::string option_name = {}, std::string text = {}, std::int32_t node = 0)
      : option(std::move(option_name)), given(std::move(text)), number(node) {}

  std::string option;      // as messages name it: "--series"
  std::string given;       // the option's text, for messages: "4,7,2=85.5"
  std::int32_t number = 0; // the node's number, or 0 for a cell:
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::int32_t plane = 0;
  std::string name;                               // of a row of the node list; empty for none
  std::optional<std::pair<double, double>> point; // x and y of XY:X,Y,PLANE

  // Whether the cell is still to be found from the list or the model.
  bool unresolved() const { return number == 0 && row == 0; }
};

// Reads `text` into `reference`: a whole number from 1, three of them
// separated by commas, XY: and two numbers and a whole number, or a name (a
// text without a comma that does not begin as a number does); false for a
// text of none of these forms.
bool parse_node_reference(std::string_view text, NodeReference& reference);

// The number of the node of `model` that `reference` names. Throws UsageError
// for one the network lacks, such as "tubnet-cfp: --fixed-head 4,7,2=85.5:
// plane 2 has no node in row 4, column 7", or "tubnet-view: --series names
// node 31, but the network has 16 nodes".
std::int32_t node_of(const NodeReference& reference, const ModelState& model,
                     const std::string& program);

} // namespace tubnet
