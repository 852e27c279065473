#pragma once

#include <string>
#include <vector>

namespace tubnet {

// The arguments after the program's name, as UTF-8 texts. On Windows they
// are taken from the wide-character command line, which holds every name a
// drop onto the program passes (a folder such as C:\Users\Jürgen\...), and
// the console is set to show UTF-8.
std::vector<std::string> program_arguments(int argc, char** argv);

} // namespace tubnet
