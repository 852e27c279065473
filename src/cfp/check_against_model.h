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
// model's DIS file gives them, held in single precision as the model holds
// them. Throws Failure with the first problem, naming the node, its cell,
// its elevation, the cell's top and bottom, INPUT.DAT's, and how to renew
// INPUT.DAT from `model_path` (the model as the command line named it).
void check_against_model(const ModelState& model, const ModelGrid& grid,
                         const std::string& model_path);

} // namespace tubnet
