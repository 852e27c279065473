#pragma once

#include <ostream>
#include <string>

#include "model/model_state.h"
#include "text/byte_source.h"

namespace tubnet {

// Every stage of a run in order, on `model`, reading INPUT.DAT from `input`
// and writing the listing. Ends early by InputInconsistency or Failure.
void run_stages(ModelState& model, ByteSource& input);

// One whole run in the working folder: reads INPUT.DAT and writes the listing
// or the error file. Returns the exit status: 0 after a normal end and after
// the error file; 1 after a failure of reading, writing or memory, which is
// reported as one line on `console`.
// When the error file is written, `error_message`, if given, gets its message
// in one line.
int run_tubnet(std::ostream& console, std::string* error_message = nullptr);

// The same with the text of INPUT.DAT taken from `input`.
int run_tubnet(ByteSource& input, std::ostream& console);

} // namespace tubnet
