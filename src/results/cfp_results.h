#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "results/result_series.h"
#include "text/byte_source.h"

namespace tubnet {

// A number as the listing gives it. The model fills a field with `*` when
// its number does not fit: then `value` is empty and `text` the stars.
struct ListedNumber {
  std::string text;
  std::optional<double> value;
};

// A node's row of a result block: the conduit head, the head of the model
// cell it lies in (the matrix head) and the exchange between the two; for a
// fixed head also its last column, the flow through the fixed head (QFIX: a
// spring's discharge, negative as water leaves the network).
struct NodeResult {
  ListedNumber head;
  ListedNumber matrix_head;
  ListedNumber exchange;
  bool fixed = false;                     // the listing marks the head FIX
  std::optional<ListedNumber> fixed_flow; // for a fixed head, where the listing has QFIX
  std::int64_t line = 0;                  // of the listing
};

// A tube's row: its two nodes in CFP's order (the flow runs from `begin` to
// `end` when positive; 0 where the listing prints a number too large for its
// field as ****), the regime, the flow and the Reynolds number.
struct TubeResult {
  std::int32_t begin = 0;
  std::int32_t end = 0;
  bool turbulent = false;
  bool no_flow = false; // the model wrote "ACTIVE BUT NO FLOW" for it
  ListedNumber flow;
  ListedNumber reynolds;
  std::int64_t line = 0; // of the listing
  // The flow along the network's own order of the tube's nodes, once the
  // results are matched with the network (match_results); nullopt where the
  // listing prints no number for it.
  std::optional<double> flow_along_network;
};

// The network as the listing echoes it before its results: each node's row
// of NBR-ARRAY (node, column, row, layer, six neighbours and the six tubes to
// them) and its elevation. A field that holds no number is -1 (NaN for an
// elevation), and is not compared.
struct NetworkEcho {
  std::vector<std::array<std::int32_t, 16>> nodes; // node n at n - 1
  std::vector<double> elevations;                  // node n at n - 1
};

// What the conduit-flow process of a model reported for one time step.
struct CfpResults {
  std::string listing;     // the listing file as messages name it
  std::string length_unit; // as the listing names it, e.g. "METERS"; empty when not named
  std::string time_unit;   // e.g. "DAYS"
  ModelStep step;
  std::vector<NodeResult> nodes; // node n at n - 1
  std::vector<TubeResult> tubes; // tube t at t - 1
  // The budget discrepancies of the step, in percent, as the listing gives
  // them: of the whole model's flow (when the listing holds its budget for
  // this step) and of the conduits' own budget.
  std::optional<std::string> model_discrepancy;
  std::optional<std::string> conduit_discrepancy;
  ResultSeries series; // every step the listing holds, in order
  NetworkEcho echo;    // empty when the listing holds none
  // The line within which the listing ends, cut short, and which is not
  // read; 0 when it ends with a line end.
  std::int64_t cut_line = 0;
};

// Reads the result blocks of the CFP of a model's listing file in one pass,
// keeping only the block of `step` (the last when nullopt) with its budget
// discrepancies, and the listing's echo of the network; and of every block
// the series: its step, the total time of the time summary after it, the
// flow through each fixed head and the heads of `head_nodes` (numbers of
// the network's nodes, from 1). Lines between blocks,
// such as the solver's regime switches, are passed over, and so are the
// model's warnings of tubes without flow within a block. The numbers of the
// block kept and those of the series are read as numbers; of the other
// blocks, only the texts are taken. Throws Failure
// naming the file and line for a block whose rows are out of order (with
// what the line holds) or hold no number where one belongs, for a block
// whose numbers of nodes or tubes differ from the first's, for a node of
// `head_nodes` beyond the block's, for a listing
// without any block, for a step it does not hold (naming the steps it
// does), and naming the file for a binary file.
CfpResults read_cfp_results(const std::string& name, ByteSource& source,
                            const std::optional<ModelStep>& step,
                            const std::vector<std::int32_t>& head_nodes = {});

} // namespace tubnet
