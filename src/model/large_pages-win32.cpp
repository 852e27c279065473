#include "model/large_pages.h"

namespace tubnet {

// Large pages on Windows need a privilege that a modeller's account does not
// hold, so the memory keeps its usual pages.
void advise_large_pages(void*, std::size_t) {}

} // namespace tubnet
