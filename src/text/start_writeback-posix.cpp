#include "text/start_writeback.h"

#include <fcntl.h>

#include <cerrno>

namespace tubnet {

int start_writeback([[maybe_unused]] std::FILE* file, [[maybe_unused]] std::uint64_t offset,
                    [[maybe_unused]] std::uint64_t bytes) {
#ifdef SYNC_FILE_RANGE_WRITE
  // Of the errors, just EIO and ENOSPC are passed on; others, such as EINVAL where the file does
  // not support the call, count as success.
  if (sync_file_range(fileno(file), static_cast<off_t>(offset), static_cast<off_t>(bytes),
                      SYNC_FILE_RANGE_WRITE) != 0 &&
      (errno == EIO || errno == ENOSPC)) {
    return errno;
  }
#endif
  return 0;
}

} // namespace tubnet
