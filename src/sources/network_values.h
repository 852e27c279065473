#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/conduit_values.h"
#include "model/model_state.h"
#include "sources/read_sources.h"

namespace tubnet {

// The values of a tube's pipe that a line gives it, and which line.
struct TubeValues {
  // Diameter, tortuosity, roughness and the two critical Reynolds numbers,
  // in the order of ConduitValue; empty where the line gives none.
  std::array<std::optional<double>, 5> pipe;
  std::int32_t line = -1; // the line's index among the lines placed; -1 for none
  // The tube joins two lines, or a node of the list to a line: it takes the
  // values of the first line placed of its two nodes, as a junction does.
  bool joins = false;

  const std::optional<double>& operator[](ConduitValue kind) const {
    return pipe[static_cast<std::size_t>(kind)];
  }
};

// The values of a node that the list or a line gives it.
struct NodeValues {
  std::optional<double> exchange;
  std::optional<double> head;     // a fixed head
  std::optional<double> recharge; // the share of its cell's recharge
  std::int32_t line = -1;         // the first line through its cell; -1 for none
  std::int64_t list_line = 0;     // the row of the list that gives the node; 0 for none
  std::string name;               // the name of that row
};

// What the lines and the list give each tube and node of a network.
struct NetworkValues {
  std::vector<PlacedLine> lines; // every line placed
  std::vector<TubeValues> tubes; // by tube number; [0] unused
  std::vector<NodeValues> nodes; // by node number; [0] unused
  // For each line, the tubes that take its values.
  std::vector<std::int32_t> tubes_of_line;
};

// The values that `sources` give the tubes and nodes of `model`, the network
// of the INPUT.DAT that was written from them. A tube between two nodes of
// one line takes the line's values at the middle of the tube; a tube whose
// nodes share no line takes those of the first line placed of either. A node
// takes the exchange coefficient of the list's row, else of the first line
// through its cell, and its head and recharge share from the list. Throws
// Failure where the sources give a node that `model` lacks, or at another
// elevation: INPUT.DAT was not written from them.
NetworkValues network_values(const ModelState& model, const ReadSources& sources,
                             const std::string& input_file);

} // namespace tubnet
