#include "run/console_window.h"

#include <iostream>
#include <limits>

namespace tubnet {

bool should_wait_for_enter(int exit_status, const ConsoleFacts& facts) {
  return exit_status == 1 && facts.own_window && facts.input_is_console && facts.error_is_console;
}

void wait_for_enter(std::ostream& console, std::istream& input) {
  console << "Press Enter to close this window." << std::endl;
  input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

int keep_window_for_reading(int exit_status) {
  if (should_wait_for_enter(exit_status, read_console_facts())) {
    wait_for_enter(std::cerr, std::cin);
  }
  return exit_status;
}

} // namespace tubnet
