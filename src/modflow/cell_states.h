#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"
#include "modflow/model_grid.h"

namespace tubnet {

// Whether the model holds the cell of each node inactive (IBOUND 0 in
// its BAS6 file), by node number ([0] unused); all false without BAS6.
std::vector<bool> nodes_in_inactive_cells(const ModelState& model, const ModelGrid& grid);

// What BAS6 says against the network's nodes, a line each for the console
// of `program`: a node in an inactive cell (the model computes no head there),
// a node above the starting head of its cell (CFP's pipes must be full of
// water), each kind told for the first nodes and then counted; and a note
// where the BAS6 file that the name file names could not be read.
std::vector<std::string> cell_state_warnings(const ModelState& model, const ModelGrid& grid,
                                             const std::string& program);

// The IBOUND of a node's cell, 1 without BAS6.
double ibound_of(const ModelGrid& grid, std::int32_t row, std::int32_t column, std::int32_t layer);

} // namespace tubnet
