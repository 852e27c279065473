#pragma once

#include <string>
#include <vector>

#include "folder_network/folder_network.h"
#include "model/plane_cell.h"
#include "modflow/model_grid.h"
#include "node_list/node_list.h"
#include "traces/place_traces.h"

namespace tubnet {

// Where tubnet would stop on the file written (the network's
// inconsistency): the message and, for a node, its cell.
std::string describe_stop(const FolderNetwork& network);

// Where tubnet would stop on the file written, told by the lines of the
// list that gave the nodes concerned, with their facts and the layers of
// their cells; empty when the list gave none of them. `cells` are the
// nodes written, in the order of their cells; `output` the file not
// written.
std::string describe_stop_in_list(const FolderNetwork& network, const std::vector<PlaneCell>& cells,
                                  const NodeList& list, const std::string& output);

// The same told by the lines that gave the nodes concerned: the line, the
// stretch of it (how far along, between which vertices), the node's cell,
// elevation and the layers there; empty when no line gave them. `cells`
// are the nodes written, in the order of their cells.
std::string describe_stop_in_lines(const FolderNetwork& network, const PlacedTraces& placed,
                                   const std::vector<PlaneCell>& cells, const ModelGrid& grid,
                                   const std::string& output);

} // namespace tubnet
