#pragma once

namespace tubnet {

// An interrupt (Ctrl+C, a signal to end, a console window closed) ends the
// run as it would, but leaves none of its temporary files, and lets a
// commit of files in progress end first. Called once, before a program
// writes.
void clean_up_on_interrupt();

} // namespace tubnet
