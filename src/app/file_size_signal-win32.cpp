#include "app/file_size_signal.h"

namespace tubnet {

// Windows has no such signal: a write beyond a limit fails.
void ignore_file_size_signal() {}

} // namespace tubnet
