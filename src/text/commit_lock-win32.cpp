#include "text/commit_lock.h"

#include <cstdint>
#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>

#include <windows.h>

#include "text/file_path.h"

namespace tubnet {

// Windows locks no folder: a mutex of the system, named after the folder's
// full name, stands for it, and leaves no file behind. The name holds a
// hash of the folder's name in lower case, as Windows' names of files are
// alike in either case; a mutex whose holder ended is taken over.
CommitLock::CommitLock(const std::string& folder) : m_handle(-1) {
  std::error_code error;
  const std::filesystem::path full =
      std::filesystem::absolute(path_of(folder.empty() ? "." : folder), error).lexically_normal();
  if (error) {
    return;
  }
  std::uint64_t hash = 14695981039346656037ull; // FNV-1a
  for (wchar_t letter : full.wstring()) {
    letter = letter == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(letter));
    hash = (hash ^ static_cast<std::uint64_t>(letter)) * 1099511628211ull;
  }
  wchar_t name[64];
  swprintf(name, 64, L"Local\\tubnet-commit-%016llx", static_cast<unsigned long long>(hash));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name);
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
