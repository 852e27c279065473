#include "run/console_window.h"

#include <limits>

namespace tubnet {

bool should_wait_for_enter(int exit_status, const ConsoleFacts& facts) {
  return exit_status == 1 && facts.own_window && facts.input_is_console && facts.error_is_console;
}

void wait_for_enter(std::ostream& console, std::istream& input) {
  console << "Press Enter to close this window." << std::endl;
  input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

} // namespace tubnet
