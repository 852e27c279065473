#include "text/file_path.h"

#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <string_view>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace tubnet {

namespace {

// A name as wide characters: UTF-8, or else in the system's code page.
std::wstring wide(const char* text) {
  UINT code_page = CP_UTF8;
  int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (size <= 0) {
    code_page = CP_ACP;
    size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  }
  if (size <= 0) {
    return {};
  }
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(code_page, 0, text, -1, result.data(), size);
  result.resize(static_cast<std::size_t>(size - 1));
  return result;
}

// Sets errno for the system's error of opening a file.
void set_errno_of(DWORD error) {
  switch (error) {
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    errno = EEXIST;
    break;
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_INVALID_NAME:
    errno = ENOENT;
    break;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    errno = ENOSPC;
    break;
  default:
    errno = EACCES;
  }
}

// The file `name` opened by CreateFileW with `access`, `sharing` and
// `disposition`, as a stream of `mode` ("rb", "wb"); nullptr with errno set
// when it cannot be.
std::FILE* open_stream(const std::wstring& name, DWORD access, DWORD sharing, DWORD disposition,
                       int flags, const char* mode) {
  const HANDLE handle = CreateFileW(name.c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    set_errno_of(GetLastError());
    return nullptr;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), flags);
  if (descriptor < 0) {
    const int error = errno;
    CloseHandle(handle);
    errno = error;
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, mode);
  if (file == nullptr) {
    const int error = errno;
    _close(descriptor);
    errno = error;
  }
  return file;
}

} // namespace

std::filesystem::path path_of(std::string_view name) {
  return std::filesystem::path(wide(std::string(name).c_str()));
}

// The narrow names of the C library are taken in the ANSI code page, which
// cannot name every folder; the wide ones can.
bool move_without_replacing(const std::string& from, const std::string& to,
                            std::error_code& error) {
  // Without MOVEFILE_REPLACE_EXISTING, a name that is taken stops the move.
  if (MoveFileExW(wide(from.c_str()).c_str(), wide(to.c_str()).c_str(), 0) == 0) {
    error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return false;
  }
  return true;
}

unsigned long process_number() {
  return static_cast<unsigned long>(GetCurrentProcessId());
}

std::FILE* open_file(const std::string& name, const char* mode) {
  const std::wstring wide_name = wide(name.c_str());
  if (wide_name.empty() && !name.empty()) {
    errno = EINVAL;
    return nullptr;
  }
  if (std::string_view(mode) != "rb") {
    return _wfopen(wide_name.c_str(), wide(mode).c_str());
  }
  // Read shared for deleting too, so that the run's own temporary file,
  // read back, can go at an interrupt.
  return open_stream(wide_name, GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                     _O_RDONLY | _O_BINARY, "rb");
}

std::FILE* create_new_file(const std::string& name) {
  const std::wstring wide_name = wide(name.c_str());
  if (wide_name.empty() && !name.empty()) {
    errno = EINVAL;
    return nullptr;
  }
  // Shared for deleting, so that an interrupt of the run can remove the
  // file while it is open.
  return open_stream(wide_name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW,
                     _O_WRONLY | _O_BINARY, "wb");
}

} // namespace tubnet
