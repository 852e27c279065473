#pragma once

#include <optional>
#include <string>

#include "model/model_state.h"
#include "modflow/model_grid.h"

namespace tubnet {

// The check that the model's conduit-flow process makes of the network it
// reads, against the model's own grid: rows, columns and layers as many as
// the network's, and every node's elevation, as TUBNET.CFP gives it, within
// the top and the bottom of its cell (column MC, row MR, layer ML) as the
// model's DIS file gives them. Returns the first problem, naming the node,
// its cell, its elevation and the cell's top and bottom.
std::optional<std::string> check_against_model(const ModelState& model, const ModelGrid& grid);

} // namespace tubnet
