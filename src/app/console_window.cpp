/*
 * Decides whether a finished run holds its window open and, if so, prints the outcome on the error
 * stream and waits for a line of input. The exit status passes through unchanged either way.
 */
#include "app/console_window.h"

#include <iostream>
#include <limits>
#include <system_error>

#include "text/file_path.h"

namespace tubnet {

bool should_wait_for_enter(int exit_status, bool error_file, const ConsoleFacts& facts) {
  return (exit_status == 1 || exit_status == 2 || error_file) && facts.own_window &&
         facts.input_is_console && facts.error_is_console;
}

void show_outcome(std::ostream& console, const std::filesystem::path& folder,
                  const std::string& error_message) {
  if (!error_message.empty()) {
    console << error_message << '\n';
  }
  std::error_code error;
  // With an error code this does not throw; on failure the folder is shown as it was given.
  std::filesystem::path full = std::filesystem::absolute(folder, error).lexically_normal();
  // For "." in /data/run the normal form is "/data/run/", which has no file name; its parent path
  // drops the final separator.
  if (!full.has_filename()) {
    full = full.parent_path(); // a folder given as "."
  }
  console << "Folder: " << name_of(error ? folder : full) << '\n';
}

void wait_for_enter(std::ostream& console, std::istream& input) {
  // std::endl flushes, so the prompt is visible before the read blocks.
  console << "Press Enter to close this window." << std::endl;
  input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

int keep_window_for_reading(int exit_status, const std::filesystem::path& folder,
                            const std::string& error_message) {
  if (should_wait_for_enter(exit_status, !error_message.empty(), read_console_facts())) {
    show_outcome(std::cerr, folder, error_message);
    wait_for_enter(std::cerr, std::cin);
  }
  return exit_status;
}

} // namespace tubnet
