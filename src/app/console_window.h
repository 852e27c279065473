#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

namespace tubnet {

// What the program can tell of the console it runs in.
struct ConsoleFacts {
  // The program is the only process attached to its console window, as when
  // it is started by a double click rather than from a console.
  bool own_window = false;
  bool input_is_console = false; // standard input is not redirected
  bool error_is_console = false; // the error output is not redirected
};

// The facts for this process; on systems without console windows all false.
ConsoleFacts read_console_facts();

// Whether a run keeps its window open until the user presses Enter: only
// after a console failure (status 1), a wrong argument (status 2) or an
// error file (`error_file`) in a
// window of its own, with the user there to read it and answer, so that a
// double-click user sees the message. Never from a console, a script or a
// redirection.
bool should_wait_for_enter(int exit_status, bool error_file, const ConsoleFacts& facts);

// What a window of the program's own shows before it waits: the line that
// tells what the error file says, if one was written, and the full name of
// `folder`.
void show_outcome(std::ostream& console, const std::filesystem::path& folder,
                  const std::string& error_message);

// Asks for Enter on `console` and waits for it on `input`.
void wait_for_enter(std::ostream& console, std::istream& input);

// The end of every program's main: where should_wait_for_enter says so,
// shows the error file's message (`error_message`, when one was written) and
// the full name of the folder the program worked in (`folder`), and waits for
// Enter on the standard streams. Returns `exit_status`.
int keep_window_for_reading(int exit_status, const std::filesystem::path& folder,
                            const std::string& error_message = {});

} // namespace tubnet
