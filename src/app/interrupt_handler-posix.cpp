#include "app/interrupt_handler.h"

#include <csignal>

#include "text/interrupt_cleanup.h"

namespace tubnet {

namespace {

extern "C" void on_interrupt(int signal_number) {
  end_commits_and_remove_temporary_files();
  // Ends the run as the signal would have, with its status.
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

} // namespace

// A signal that the run was started to ignore (nohup, a job in the
// background of a script) stays ignored.
void clean_up_on_interrupt() {
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
  }
}

} // namespace tubnet
