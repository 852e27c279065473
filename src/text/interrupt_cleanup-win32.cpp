#include <windows.h>

#include "text/file_path.h"
#include "text/interrupt_cleanup_platform.h"

namespace tubnet {

// The handler of a console's events runs on a thread of its own, while the
// run's threads go on: nothing to hold.
void hold_interrupts() {}
void release_interrupts() {}

void pause_briefly() {
  Sleep(1);
}

// The temporary files are opened for deleting while open.
void remove_file_now(const char* name) {
  DeleteFileW(path_of(name).c_str());
}

} // namespace tubnet
