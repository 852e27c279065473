#pragma once

#include <cstdint>
#include <cstdio>

namespace tubnet {

// Asks the operating system to start writing [offset, offset + bytes) of the
// open file to its disk now, without waiting for it. Linux's usual file
// system puts off writing a fresh file for many seconds, but a rename over an
// older file first sends all of it to the disk and waits for the disk queue;
// a file whose bytes are under way by then is put in place at once. Only
// advice: what the file holds stays the same. The bytes must have reached the
// file already. Returns 0, or the error number when the disk reports a
// failure to write them; a system that cannot take the advice is no failure.
int start_writeback(std::FILE* file, std::uint64_t offset, std::uint64_t bytes);

} // namespace tubnet
