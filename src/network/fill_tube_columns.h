#pragma once

#include "model/model_state.h"

namespace tubnet {

// Writes into TB1 to TB6 of every node the number of the tube to the
// neighbour in NB1 to NB6: the first row of tube_table that joins the two, in
// either direction. The neighbours of a node end at its first column of 0.
void fill_tube_columns(ModelState& model);

} // namespace tubnet
