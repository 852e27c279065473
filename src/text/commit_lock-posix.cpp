#include "text/commit_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tubnet {

// The folder itself is locked, so that no file of the lock is left in it.
CommitLock::CommitLock(const std::string& folder) : m_handle(-1) {
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    return;
  }
  int result = 0;
  do {
    result = ::flock(descriptor, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    ::close(descriptor);
    return;
  }
  m_handle = descriptor;
}

CommitLock::~CommitLock() {
  if (m_handle >= 0) {
    ::close(static_cast<int>(m_handle)); // and the lock goes with it
  }
}

} // namespace tubnet
