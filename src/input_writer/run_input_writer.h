#pragma once

#include <ostream>

#include "input_writer/input_options.h"

namespace tubnet {

// Writes INPUT.DAT as `command` asks: the grid and layer surfaces of the
// model, and the node planes of the node list or of an older INPUT.DAT.
// Checks the file it wrote as tubnet reads it before it puts it in place.
// Returns the exit status: 0 when the file is written (one line on `out`
// says what it holds); 1 when a file cannot be read or written, or what was
// asked would not give tubnet a consistent input (one line on `console`).
int run_input_writer(const InputCommand& command, std::ostream& out, std::ostream& console);

} // namespace tubnet
