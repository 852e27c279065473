#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tubnet {

// What an interrupt of the run (Ctrl+C, the end of a session, a closed
// console window) leaves: none of the run's temporary files, and the files
// of a commit either all in place or none, as the commit is not broken off.

// A temporary file of the run, noted while it exists, so that an interrupt
// removes it. A name longer than the room kept for one is not noted.
class NotedTemporaryFile {
public:
  NotedTemporaryFile() = default;
  ~NotedTemporaryFile() { forget(); }
  NotedTemporaryFile(const NotedTemporaryFile&) = delete;
  NotedTemporaryFile& operator=(const NotedTemporaryFile&) = delete;

  // The file `name` exists now.
  void note(const std::string& name);
  // The file is gone, or has its own name now.
  void forget();

private:
  static constexpr std::size_t NONE = SIZE_MAX;
  std::size_t m_slot = NONE;
};

// While it lives, an interrupt waits for it to end: the files of a commit
// are put in place whole.
class CommitInProgress {
public:
  CommitInProgress();
  ~CommitInProgress();
  CommitInProgress(const CommitInProgress&) = delete;
  CommitInProgress& operator=(const CommitInProgress&) = delete;
};

// For the handler of an interrupt, just before the run ends: waits for a
// commit in progress to end, lets none begin, and removes the temporary
// files noted. Safe in a signal handler.
void end_commits_and_remove_temporary_files();

} // namespace tubnet
