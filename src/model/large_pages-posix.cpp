#include "model/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tubnet {

void advise_large_pages([[maybe_unused]] void* start, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  // Below two large pages there is nothing to gain.
  constexpr std::uintptr_t LARGE_PAGE = std::uintptr_t{2} << 20;
  constexpr std::uintptr_t PAGE = 4096;
  if (bytes < 2 * LARGE_PAGE) {
    return;
  }
  // The advice covers whole pages within the block only.
  const auto first = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t begin = (first + PAGE - 1) & ~(PAGE - 1);
  const std::uintptr_t end = (first + bytes) & ~(PAGE - 1);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace tubnet
