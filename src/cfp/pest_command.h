#pragma once

namespace tubnet {

// The model command line that PEST runs, for the system the program runs
// on: the shell script on POSIX systems, the batch file on Windows.
const char* pest_model_command();

} // namespace tubnet
