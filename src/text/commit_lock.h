#pragma once

#include <cstdint>
#include <string>

namespace tubnet {

// While it lives, no other run of these programs puts files in place in
// `folder` (a name as the file names take it, "" for the working folder):
// the commits of runs at once follow one another, each whole, and the last
// to commit wins. A lock that the system cannot give (a file system
// without locks) is not waited for: the commit goes on as it would alone.
// The system gives the lock back when its holder ends, however it ends.
class CommitLock {
public:
  explicit CommitLock(const std::string& folder);
  ~CommitLock();
  CommitLock(const CommitLock&) = delete;
  CommitLock& operator=(const CommitLock&) = delete;

private:
  std::intptr_t m_handle; // of the system, or -1 without a lock
};

} // namespace tubnet
