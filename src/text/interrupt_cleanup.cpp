#include "text/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <cstring>

#include "text/interrupt_cleanup_platform.h"

namespace tubnet {

namespace {

// A program keeps a few files open at once; the names lie in fixed room,
// which a signal handler may read.
constexpr std::size_t SLOTS = 64;
constexpr std::size_t NAME_ROOM = 4096;

struct Slot {
  std::atomic<bool> taken{false}; // by a NotedTemporaryFile
  std::atomic<bool> noted{false}; // its name is complete, to be removed
  char name[NAME_ROOM];
};
std::array<Slot, SLOTS> slots;

enum State { IDLE, COMMITTING, ENDING };
std::atomic<int> state{IDLE};

} // namespace

void NotedTemporaryFile::note(const std::string& name) {
  forget();
  if (name.size() >= NAME_ROOM) {
    return;
  }
  for (std::size_t i = 0; i < SLOTS; ++i) {
    bool free = false;
    if (slots[i].taken.compare_exchange_strong(free, true)) {
      std::memcpy(slots[i].name, name.c_str(), name.size() + 1);
      slots[i].noted.store(true);
      m_slot = i;
      // Noted after the cleanup of an interrupt passed over the slots: the
      // run ends now, and the file goes at once.
      if (state.load() == ENDING) {
        remove_file_now(slots[i].name);
      }
      return;
    }
  }
}

void NotedTemporaryFile::forget() {
  if (m_slot != NONE) {
    slots[m_slot].noted.store(false, std::memory_order_release);
    slots[m_slot].taken.store(false, std::memory_order_release);
    m_slot = NONE;
  }
}

CommitInProgress::CommitInProgress() {
  hold_interrupts();
  for (int idle = IDLE; !state.compare_exchange_strong(idle, COMMITTING); idle = IDLE) {
    pause_briefly(); // the run is ending: it goes no further
  }
}

CommitInProgress::~CommitInProgress() {
  state.store(IDLE);
  release_interrupts();
}

void end_commits_and_remove_temporary_files() {
  for (int idle = IDLE; !state.compare_exchange_strong(idle, ENDING); idle = IDLE) {
    if (idle == ENDING) {
      break;
    }
    pause_briefly();
  }
  for (Slot& slot : slots) {
    if (slot.noted.load()) {
      remove_file_now(slot.name);
    }
  }
}

} // namespace tubnet
