#pragma once

#include <cstddef>

namespace tubnet {

// Asks the operating system to back the fresh memory [start, start + bytes)
// by large pages where it can: a grid of hundreds of megabytes then costs a
// few hundred first-use trips through the system instead of a hundred
// thousand. Only advice: the memory, its zero bytes and the program's results
// stay the same whether or not it is followed.
void advise_large_pages(void* start, std::size_t bytes);

} // namespace tubnet
