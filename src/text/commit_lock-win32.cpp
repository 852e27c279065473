#include "text/commit_lock.h"

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>

#include <windows.h>

#include "text/file_path.h"

namespace tubnet {

namespace {

// The name of the mutex that stands for `folder`: its volume and file index
// where the system gives them, which are the folder's whatever path names it
// (a drive of subst, a short name, a share); else a hash of its full name in
// lower case, as Windows' names are alike in either case.
std::wstring mutex_name(const std::filesystem::path& folder) {
  wchar_t name[80];
  const HANDLE handle = CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = GetFileInformationByHandle(handle, &information) != 0 &&
                       (information.nFileIndexHigh != 0 || information.nFileIndexLow != 0);
    CloseHandle(handle);
    if (known) {
      swprintf(name, 80, L"tubnet-commit-%08lx-%08lx%08lx",
               static_cast<unsigned long>(information.dwVolumeSerialNumber),
               static_cast<unsigned long>(information.nFileIndexHigh),
               static_cast<unsigned long>(information.nFileIndexLow));
      return name;
    }
  }
  std::uint64_t hash = 14695981039346656037ull; // FNV-1a
  for (wchar_t letter : folder.wstring()) {
    letter = letter == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(letter));
    hash = (hash ^ static_cast<std::uint64_t>(letter)) * 1099511628211ull;
  }
  swprintf(name, 80, L"tubnet-commit-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

} // namespace

// Windows locks no folder: a mutex of the system stands for it, and leaves no
// file behind; one of the global names, seen from every session of the
// machine, or else of the session. A mutex whose holder ended is taken over.
CommitLock::CommitLock(const std::string& folder) : m_handle(-1) {
  std::error_code error;
  const std::filesystem::path full =
      std::filesystem::absolute(path_of(folder.empty() ? "." : folder), error).lexically_normal();
  if (error) {
    return;
  }
  const std::wstring name = mutex_name(full);
  HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
  if (mutex == nullptr) {
    mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
  }
  if (mutex == nullptr) {
    return;
  }
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    return;
  }
  m_handle = reinterpret_cast<std::intptr_t>(mutex);
}

CommitLock::~CommitLock() {
  if (m_handle != -1) {
    HANDLE mutex = reinterpret_cast<HANDLE>(m_handle);
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  }
}

} // namespace tubnet
