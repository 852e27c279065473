/*
 * Blocks SIGINT, SIGTERM and SIGHUP for the calling thread while a commit runs, and supplies the
 * sleep and the file removal of the cleanup.
 */
#include <csignal>
#include <ctime>

#include <pthread.h>
#include <unistd.h>

#include "text/interrupt_cleanup_platform.h"

namespace tubnet {

namespace {

// The thread's mask before it held the interrupts, given back after.
thread_local sigset_t mask_before;

sigset_t interrupts() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

} // namespace

void hold_interrupts() {
  const sigset_t set = interrupts();
  // Calls must not nest: a second one would save the blocked mask over the first.
  pthread_sigmask(SIG_BLOCK, &set, &mask_before);
}

void release_interrupts() {
  pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
}

void pause_briefly() {
  const timespec moment{0, 1000000};
  nanosleep(&moment, nullptr);
}

void remove_file_now(const char* name) {
  ::unlink(name);
}

} // namespace tubnet
