/*
 * Takes the arguments from the wide command line of Windows and returns them in UTF-8, without the
 * program name.
 */
#include "run/program_arguments.h"

#include <windows.h>

#include <shellapi.h>

namespace tubnet {

namespace {

std::string utf8(const wchar_t* text) {
  // The length -1 makes the size count the ending zero: "ab" gives 3, and the result is cut back
  // to 2.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) {
    return {};
  }
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(size - 1));
  return result;
}

} // namespace

std::vector<std::string> program_arguments(int argc, char** argv) {
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    return std::vector<std::string>(argv + 1, argv + argc);
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(utf8(wide[i]));
  }
  // CommandLineToArgvW returns a block that the caller must free, after the last use of its
  // strings.
  LocalFree(wide);
  return arguments;
}

} // namespace tubnet
