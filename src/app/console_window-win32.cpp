#include "app/console_window.h"

#include <windows.h>

namespace tubnet {

namespace {

bool is_console(DWORD standard_handle) {
  DWORD mode = 0;
  const HANDLE handle = GetStdHandle(standard_handle);
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

} // namespace

ConsoleFacts read_console_facts() {
  ConsoleFacts facts;
  // A console started by Explorer for this program lists it alone; one the
  // user opened lists its shell too.
  DWORD processes[2] = {};
  facts.own_window = GetConsoleProcessList(processes, 2) == 1;
  facts.input_is_console = is_console(STD_INPUT_HANDLE);
  facts.error_is_console = is_console(STD_ERROR_HANDLE);
  return facts;
}

} // namespace tubnet
