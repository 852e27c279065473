/*
 * Splits the process's wide command line and converts each part to UTF-8, falling back to argv
 * when the split fails. Before that it switches the console's output code page, keeping the old
 * one in a variable that the exit handler reads.
 */
#include "app/program_arguments.h"

#include <cstdlib>

#include <windows.h>

#include <shellapi.h>

namespace tubnet {

namespace {

std::string utf8(const wchar_t* text) {
  // The length -1 makes the size include the closing null, which the last resize drops: "ab" gives
  // 3, then 2.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) {
    return {};
  }
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  result.resize(static_cast<std::size_t>(size - 1));
  return result;
}

UINT g_console_code_page = 0;

void restore_console_code_page() {
  SetConsoleOutputCP(g_console_code_page);
}

} // namespace

std::vector<std::string> program_arguments(int argc, char** argv) {
  // The console shows UTF-8 while the program runs, and the code page the
  // user had once it ends.
  g_console_code_page = GetConsoleOutputCP();
  // A code page of 0 means that none could be read, so nothing is switched or restored.
  if (g_console_code_page != 0 && SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(restore_console_code_page);
  }
  int count = 0;
  wchar_t** const wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    return std::vector<std::string>(argv + 1, argv + argc);
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(utf8(wide[i]));
  }
  LocalFree(wide);
  return arguments;
}

} // namespace tubnet
