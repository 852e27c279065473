#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/plane_cell.h"
#include "modflow/grid_placement.h"
#include "modflow/model_grid.h"
#include "node_list/node_list.h"
#include "traces/place_traces.h"
#include "traces/trace.h"

namespace tubnet {

// What a network was made from: the model, where its grid lies, the node
// list and the files of lines, as options or the record name them.
struct NetworkSources {
  std::string model; // the name file or the DIS file; empty for none
  std::optional<std::pair<double, double>> origin;
  std::string node_list;           // empty for none
  std::vector<std::string> traces; // files of lines

  bool empty() const { return model.empty() && node_list.empty() && traces.empty(); }
};

// The sources read, and the nodes they give placed in the model's grid, as
// tubnet-input places them.
struct ReadSources {
  ModelGrid grid;
  GridPlacement placement;
  NodeList list;
  std::vector<PlaneCell> listed;      // the list's nodes in their cells
  std::vector<PlaneCell> value_cells; // the cells of its rows that give values alone
  std::vector<TraceFile> files;
  PlacedTraces placed;
  // What the readers and the placing warn of, a line each, in order.
  std::vector<std::string> warnings;
};

// Reads the model, the node list and the lines of `sources` and places the
// nodes, keeping the lines' passes through the cells. Throws Failure as
// tubnet-input reports it.
ReadSources read_sources(const NetworkSources& sources);

// The same in the grid that `read` holds, read by the caller: its
// placement, the list and the lines read and placed.
void place_sources(ReadSources& read, const NetworkSources& sources);

} // namespace tubnet
