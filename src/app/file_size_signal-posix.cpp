/*
 * Makes the whole process ignore SIGXFSZ from the call on.
 */
#include "app/file_size_signal.h"

#include <csignal>

namespace tubnet {

void ignore_file_size_signal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tubnet
