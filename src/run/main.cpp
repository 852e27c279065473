/*
 * Runs the program from its arguments: options that only print come first, then at most one folder
 * is settled, made the working folder and handed to run_tubnet. Every end after the printing
 * options goes through keep_window_for_reading, which passes the exit status on.
 */
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "run/console_window.h"
#include "run/model_folder.h"
#include "run/program_arguments.h"
#include "run/run_sequence.h"
#include "text/file_path.h"

namespace {

// TUBNET_VERSION must be a string literal, since it is joined to its neighbours at compile time.
constexpr std::string_view HELP_TEXT =
    "tubnet " TUBNET_VERSION ": the conduit network of a layered groundwater model\n"
    "\n"
    "Usage: tubnet [FOLDER | FOLDER/INPUT.DAT]\n"
    "Works in FOLDER (the working folder when left out): reads INPUT.DAT there and\n"
    "asks nothing. Drop INPUT.DAT onto tubnet.exe, or double-click tubnet.exe in\n"
    "the folder that holds INPUT.DAT.\n"
    "  --help, -h, /?  print this text and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Writes  TUBNET_CONTROL.LST there when the input is consistent: the node\n"
    "        table, the GEOHEIGHT rows and the tube list for the CFP input;\n"
    "        TUBNET_ERROR.LST there when it is not, naming the node or cell.\n"
    "A file that cannot be read or written, or a value that is not a number, is\n"
    "reported here with its line and text; then neither file is written. An\n"
    "argument that is neither a folder nor INPUT.DAT ends with exit status 2.\n"
    "\n"
    "User guide: user-guide.html beside tubnet.exe in the Windows package, or\n"
    "docs/user-guide.md in the source.\n";

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = tubnet::program_arguments(argc, argv);
  std::filesystem::path folder = ".";
  bool folder_given = false;
  // A pass of its own, so that --help or --version wins wherever it stands: "tubnet a b --help"
  // prints the help instead of complaining about the second folder.
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      std::cout << HELP_TEXT;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "tubnet " TUBNET_VERSION "\n";
      return 0;
    }
  }
  for (const std::string& argument : arguments) {
    std::string problem;
    std::optional<std::filesystem::path> given;
    if (argument.starts_with("-")) {
      problem = "unknown option \"" + argument + "\"";
    } else if (folder_given) {
      // `given` stays empty here and for an unknown option, so both share the error exit below
      // with a failed folder_of_argument.
      problem = "a second folder \"" + argument + "\"";
    } else {
      given = tubnet::folder_of_argument(argument, problem);
    }
    if (!given) {
      std::cerr << "tubnet: " << problem << "; see tubnet --help\n";
      return tubnet::keep_window_for_reading(2, ".");
    }
    folder = *given;
    folder_given = true;
  }
  // The files keep their names as in the working folder: tubnet works in the
  // model's folder.
  std::error_code error;
  // Must come before run_tubnet, which opens INPUT.DAT by its bare name. From here on a relative
  // `folder` would be resolved against the new working folder, which is why the last call passes
  // "." instead.
  std::filesystem::current_path(folder, error);
  if (error) {
    std::cerr << "tubnet: cannot work in the folder \"" << tubnet::name_of(folder) << "\" ("
              << error.message() << ")\n";
    // The change failed, so the folder is still named relative to the old working folder.
    return tubnet::keep_window_for_reading(1, folder);
  }
  // Stays empty unless the run meets an input inconsistency; its text is what tells
  // keep_window_for_reading of an error file when the status is 0.
  std::string error_message;
  const int status = tubnet::run_tubnet(std::cerr, &error_message);
  return tubnet::keep_window_for_reading(status, ".", error_message);
}
