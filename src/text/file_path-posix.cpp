#include "text/file_path.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tubnet {

// File names are bytes here, and UTF-8 ones stay as they are.
std::filesystem::path path_of(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::FILE* open_file(const std::string& name, const char* mode) {
  return std::fopen(name.c_str(), mode);
}

std::FILE* create_new_file(const std::string& name) {
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return nullptr;
  }
  std::FILE* file = ::fdopen(descriptor, "wb");
  if (file == nullptr) {
    const int error = errno;
    ::close(descriptor);
    errno = error;
  }
  return file;
}

// A second link fails where the name is taken; a file system without links
// (FAT) takes a rename where the name is free.
bool move_without_replacing(const std::string& from, const std::string& to,
                            std::error_code& error) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) != 0) {
      error = std::error_code(errno, std::generic_category());
      ::unlink(to.c_str());
      return false;
    }
    return true;
  }
  const int link_error = errno;
  if (link_error != EPERM && link_error != ENOTSUP && link_error != EXDEV && link_error != ENOSYS) {
    error = std::error_code(link_error, std::generic_category());
    return false;
  }
  if (std::filesystem::exists(path_of(to), error) || error) {
    if (!error) {
      error = std::make_error_code(std::errc::file_exists);
    }
    return false;
  }
  std::filesystem::rename(path_of(from), path_of(to), error);
  return !error;
}

unsigned long process_number() {
  return static_cast<unsigned long>(::getpid());
}

} // namespace tubnet
