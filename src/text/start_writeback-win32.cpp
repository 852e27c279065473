#include "text/start_writeback.h"

namespace tubnet {

// Nothing to ask on Windows: its cache writes the file out as it always does.
int start_writeback(std::FILE*, std::uint64_t, std::uint64_t) {
  return 0;
}

} // namespace tubnet
