#pragma once

namespace tubnet {

// Where the system limits the size of the files a program writes, it kills
// the program at the limit with a signal, and leaves its temporary files
// behind; ignored, the write fails instead, and the writer reports it and
// cleans up. Called once, before a program writes.
void ignore_file_size_signal();

} // namespace tubnet
