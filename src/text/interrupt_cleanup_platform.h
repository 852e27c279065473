#pragma once

namespace tubnet {

// What the cleanup after an interrupt asks of the system; each is safe in a
// signal handler.

// An interrupt that reaches the thread between these waits until after them
// (a signal of POSIX); Windows hands interrupts to a thread of their own.
void hold_interrupts();
void release_interrupts();
// Lets other threads go on for a moment.
void pause_briefly();
// Removes the file `name` (UTF-8), even where it is still open.
void remove_file_now(const char* name);

} // namespace tubnet
