#include "app/console_window.h"

namespace tubnet {

// A terminal never closes with the program, so there is nothing to keep open.
ConsoleFacts read_console_facts() {
  return {};
}

} // namespace tubnet
