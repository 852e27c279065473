#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "folder_network/node_reference.h"

namespace tubnet {

// The values of a CFP input file that the modeller chooses by an option, as
// the text to write: each default, or the value given after its check.
struct CfpParameters {
  std::string temperature = "12.0"; // degrees Celsius
  std::string diameter = "0.5";
  std::string tortuosity = "1.0";
  std::string roughness = "0.01";
  std::string lower_critical_reynolds = "2000";
  std::string upper_critical_reynolds = "4000";
  std::string exchange_coefficient = "1.0";
  // Node number and the head it is fixed at; every other node's head is free.
  std::map<std::int32_t, std::string> fixed_heads;
  // Heads fixed at the node of a cell of a plane, found once the network is
  // built.
  struct CellHead {
    NodeReference cell;
    std::string head;
  };
  std::vector<CellHead> fixed_heads_by_cell;
  // The share of a node's cell recharge that goes straight into it, as
  // given (--recharge); TUBNET.CRCH is written when there is one.
  struct NodeShare {
    NodeReference node;
    std::string share;
  };
  std::vector<NodeShare> recharge;
  // Nodes and tubes whose values the model is to write at every step, beside
  // the fixed heads, the nodes with recharge and the tubes at fixed heads
  // (--output-node, --output-tube); TUBNET.COC is written with recharge or
  // with one of these.
  std::vector<NodeReference> output_nodes;
  std::vector<std::int32_t> output_tubes;
};

} // namespace tubnet
