/*
 * Supplies bytes from a file or from memory through one read call, where a count of 0 marks the
 * end. A FileSource holds its file open from constructor to destructor, and the name of the last
 * one opened is kept in a string shared by the whole program.
 */
#include "text/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "text/failure.h"
#include "text/file_path.h"
#include "text/quoted_text.h"

namespace tubnet {

namespace {

std::string& last_file_name() {
  static std::string name;
  return name;
}

} // namespace

const std::string& file_read_last() {
  return last_file_name();
}

FileSource::FileSource(std::string name) : m_name(std::move(name)) {
  // A name read from a model file may hold a zero byte, which would cut it
  // short and open another file.
  if (m_name.find('\0') != std::string::npos) {
    throw Failure(quote_text(m_name) + ": cannot open (a file name cannot hold the byte 0)");
  }
  errno = 0;
  m_file = open_file(m_name, "rb");
  if (m_file == nullptr) {
    throw Failure(m_name + ": cannot open (" + std::strerror(errno) + ")");
  }
  // Set only once the file is open, so a failed attempt leaves the earlier name.
  last_file_name() = m_name;
}

FileSource::~FileSource() {
  std::fclose(m_file);
}

std::size_t FileSource::read(char* buffer, std::size_t size) {
  errno = 0;
  const std::size_t count = std::fread(buffer, 1, size, m_file);
  // A short count alone is just the end of the file; ferror tells a failure apart.
  if (count < size && std::ferror(m_file)) {
    // Saved at once, since building the message may change errno.
    const int error = errno;
    throw Failure(m_name + ": cannot read (" + (error != 0 ? std::strerror(error) : "read error") +
                  ")");
  }
  return count;
}

std::size_t MemorySource::read(char* buffer, std::size_t size) {
  const std::size_t count = std::min(size, m_rest.size());
  std::memcpy(buffer, m_rest.data(), count);
  m_rest.remove_prefix(count);
  return count;
}

} // namespace tubnet
