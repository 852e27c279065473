#pragma once

#include <exception>
#include <new>
#include <ostream>

#include "text/byte_source.h"
#include "text/failure.h"

namespace tubnet {

// Calls `run`, which returns the exit status, and turns a failure of reading,
// writing or memory, or a check that refuses, into its one line on `console`
// and exit status 1, and a UsageError into its line and status 2. A memory
// failure names the file the program was reading.
template <typename Run>
int report_console_failures(const char* program, std::ostream& console, Run run) {
  try {
    return run();
  } catch (const UsageError& failure) {
    console << failure.what() << '\n';
    console.flush();
    return 2;
  } catch (const Failure& failure) {
    console << failure.what() << '\n';
  } catch (const std::bad_alloc&) {
    const std::string& file = file_read_last();
    console << (file.empty() ? std::string(program) : file)
            << ": not enough memory for the model\n";
  } catch (const std::exception& error) {
    console << program << ": internal error: " << error.what() << '\n';
  }
  console.flush();
  return 1;
}

} // namespace tubnet
