/*
 * Answers a help, version or bad-usage request at once, and otherwise does the program's work.
 * `run` fills error_message by reference, so it must finish before keep_window_for_reading is
 * given that message along with the status.
 */
#include "app/program_main.h"

#include <iostream>

#include "app/console_window.h"
#include "app/file_size_signal.h"
#include "app/interrupt_handler.h"

namespace tubnet {

int finish_main(const ProgramText& program, const CommandLine& command_line,
                const std::filesystem::path& folder,
                const std::function<int(std::string& error_message)>& run) {
  switch (command_line.request) {
  case CommandLine::Request::help:
    std::cout << program.help;
    return 0;
  case CommandLine::Request::version:
    std::cout << program.name << ' ' << program.version << '\n';
    return 0;
  case CommandLine::Request::bad_usage:
    std::cerr << program.name << ": " << command_line.problem << "; see " << program.name
              << " --help\n";
    return keep_window_for_reading(2, ".");
  case CommandLine::Request::run:
    break;
  }
  // Both must be in place before `run`, which may write files; the requests answered above return
  // without them.
  ignore_file_size_signal();
  clean_up_on_interrupt();
  std::string error_message;
  const int status = run(error_message);
  return keep_window_for_reading(status, folder, error_message);
}

} // namespace tubnet
