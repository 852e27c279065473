#pragma once

#include <cstddef>
#include <memory>

namespace tubnet {

// Asks the operating system to back the fresh memory [start, start + bytes)
// by large pages where it can: a grid then costs one first-use trip through
// the system for every 2 MiB instead of every 4 KiB. Only advice: the memory,
// its zero bytes and the program's results stay the same whether or not it is
// followed.
void advise_large_pages(void* start, std::size_t bytes);

// The standard allocator, with the advice above for each block it hands out:
// for tables that grow to megabytes and are written whole as they grow.
template <typename T> struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <typename U> LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(std::size_t count) {
    T* const block = std::allocator<T>().allocate(count);
    advise_large_pages(block, count * sizeof(T));
    return block;
  }
  void deallocate(T* block, std::size_t count) { std::allocator<T>().deallocate(block, count); }

  template <typename U> bool operator==(const LargePageAllocator<U>&) const { return true; }
};

} // namespace tubnet
