#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/model_state.h"

namespace tubnet {

// A node of the network as an option of the command line names it: by its
// number, or by ROW,COLUMN,PLANE, the cell of a node plane that holds it. The
// one form for every option that names a node (tubnet-view's --series,
// tubnet-cfp's --fixed-head), and the one message for a node the network
// lacks.
struct NodeReference {
  std::string option;      // as messages name it: "--series"
  std::string given;       // the option's text, for messages: "4,7,2=85.5"
  std::int32_t number = 0; // the node's number, or 0 for a cell:
  std::int32_t row = 0;
  std::int32_t column = 0;
  std::int32_t plane = 0;
};

// Reads `text`, a whole number from 1 or three of them separated by commas,
// into `reference`; false for a text of neither form.
bool parse_node_reference(std::string_view text, NodeReference& reference);

// The number of the node of `model` that `reference` names. Throws UsageError
// for one the network lacks, such as "tubnet-cfp: --fixed-head 4,7,2=85.5:
// plane 2 has no node in row 4, column 7", or "tubnet-view: --series names
// node 31, but the network has 16 nodes".
std::int32_t node_of(const NodeReference& reference, const ModelState& model,
                     const std::string& program);

} // namespace tubnet
