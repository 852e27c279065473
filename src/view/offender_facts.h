#pragma once

#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "text/text_file_writer.h"
#include "view/layer_colours.h"

namespace tubnet {

// The facts that an inconsistency's message leaves out, as HTML: for a node
// outside the layers its plane, cell and elevation and every surface of its
// cell with the node's place among them; for two nodes in one layer both
// nodes and the layer's top and bottom in that cell; for a missing connection
// what each plane holds in the cell; for too many planes the counts. Beside
// them, for a node or a cell, a profile of the cell: its surfaces as labelled
// lines and the node of every plane there as a dot. `model` holds the whole
// network as far as the input describes it.
void put_offender_facts(TextFileWriter& file, const ModelState& model, const PlaneOfNode& plane_of,
                        const InputInconsistency& inconsistency);

} // namespace tubnet
