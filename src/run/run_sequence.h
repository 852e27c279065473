#pragma once

#include <ostream>

#include "model/model_state.h"
#include "text/byte_source.h"

namespace tubnet {

// The stages after the input, in order: nodes and layers, the layer check
// across planes, in-plane tubes, plane links and the tube back-fill.
void build_network(ModelState& model);

// Every stage of a run in order, on `model`, reading INPUT.DAT from `input`.
// Ends early by FatalErrorReported (the error file is written) or Failure.
void run_stages(ModelState& model, ByteSource& input);

// One whole run in the working folder: reads INPUT.DAT and writes the listing
// or the error file. Returns the exit status: 0 after a normal end and after
// the error file; 1 after a failure of reading, writing or memory, which is
// reported as one line on `console`.
int run_tubnet(std::ostream& console);

// The same with the text of INPUT.DAT taken from `input`.
int run_tubnet(ByteSource& input, std::ostream& console);

} // namespace tubnet
