/*
 * Keeps a console window open at the end of a run until Enter is pressed. keep_window_for_reading
 * takes the console facts, lets should_wait_for_enter decide, shows the error message and the
 * folder, and returns the exit status unchanged.
 */
#include "run/console_window.h"

#include <iostream>
#include <limits>
#include <system_error>

#include "report/fatal_error_report.h"
#include "text/file_path.h"

namespace tubnet {

bool should_wait_for_enter(int exit_status, bool error_file, const ConsoleFacts& facts) {
  // error_file is needed beside the status: a run that wrote the error file ends with status 0.
  return (exit_status == 1 || error_file) && facts.own_window && facts.input_is_console &&
         facts.error_is_console;
}

void wait_for_enter(std::ostream& console, std::istream& input) {
  console << "Press Enter to close this window." << std::endl;
  input.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

int keep_window_for_reading(int exit_status, const std::filesystem::path& folder,
                            const std::string& error_message) {
  if (should_wait_for_enter(exit_status, !error_message.empty(), read_console_facts())) {
    if (!error_message.empty()) {
      std::cerr << ERROR_FILE_NAME << ": " << error_message << '\n';
    }
    std::error_code error;
    // This overload reports through `error` instead of throwing; the folder is then shown as
    // given.
    const std::filesystem::path full = std::filesystem::absolute(folder, error);
    std::cerr << "Folder: " << name_of(error ? folder : full.lexically_normal()) << '\n';
    wait_for_enter(std::cerr, std::cin);
  }
  return exit_status;
}

} // namespace tubnet
