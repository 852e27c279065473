#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace tubnet {

// What a program says of itself.
struct ProgramText {
  const char* name;      // e.g. "tubnet-view"
  const char* version;   // e.g. "1.0.0"
  std::string_view help; // the text of --help
};

// The end of every program's main: the help text or the version on the
// standard output (status 0); the problem of a bad command line on the
// error output with a pointer to --help (status 2); or `run`, whose status
// is returned. `run` works in `folder` and puts the message of an error file
// it wrote into its argument. A run started by a double click keeps its
// window open for reading after a failure (keep_window_for_reading).
int finish_main(const ProgramText& program, const CommandLine& command_line,
                const std::filesystem::path& folder,
                const std::function<int(std::string& error_message)>& run);

} // namespace tubnet
