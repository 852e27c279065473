#pragma once

#include "model/model_state.h"
#include "text/byte_source.h"

namespace tubnet {

// Reads INPUT.DAT in the working folder into `model`: the counts, the layer
// surfaces, the node planes and their connection marks. Creates and clears
// every grid and table once the layer line has passed its check. A model with
// more node planes than layers ends the run with the error file; a file that
// is missing, unreadable, too short or holds a value that is not a number ends
// it with a console report.
void read_input(ModelState& model);

// The same, reading the text of INPUT.DAT from `input`.
void read_input(ModelState& model, ByteSource& input);

} // namespace tubnet
