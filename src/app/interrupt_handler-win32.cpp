#include "app/interrupt_handler.h"

#include <windows.h>

#include "text/interrupt_cleanup.h"

namespace tubnet {

namespace {

// Runs on a thread of its own; FALSE hands the event on to the system's
// handler, which ends the run.
BOOL WINAPI on_console_event(DWORD) {
  end_commits_and_remove_temporary_files();
  return FALSE;
}

} // namespace

void clean_up_on_interrupt() {
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

} // namespace tubnet
