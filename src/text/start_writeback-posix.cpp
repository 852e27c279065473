#include "text/start_writeback.h"

#include <fcntl.h>

namespace tubnet {

void start_writeback([[maybe_unused]] std::FILE* file, [[maybe_unused]] std::uint64_t offset,
                     [[maybe_unused]] std::uint64_t bytes) {
#ifdef SYNC_FILE_RANGE_WRITE
  // The bytes must have left the stream's own buffer first.
  if (std::fflush(file) == 0) {
    sync_file_range(fileno(file), static_cast<off_t>(offset), static_cast<off_t>(bytes),
                    SYNC_FILE_RANGE_WRITE);
  }
#endif
}

} // namespace tubnet
