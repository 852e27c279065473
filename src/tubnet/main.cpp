/*
 * Entry point of the console program: it parses the arguments into a folder and the general
 * command line, then hands finish_main the program's texts and a callback that does the run. The
 * callback's result is the run's exit status, and main returns what finish_main gives.
 */
#include <iostream>
#include <string>
#include <string_view>

#include "app/program_arguments.h"
#include "app/program_main.h"
#include "tubnet/run_sequence.h"
#include "tubnet/tubnet_options.h"

namespace {

// TUBNET_VERSION is joined to its neighbours as the text is compiled, so it must be a string
// literal.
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
  const tubnet::TubnetCommand command =
      tubnet::parse_tubnet_options(tubnet::program_arguments(argc, argv));
  return tubnet::finish_main({"tubnet", TUBNET_VERSION, HELP_TEXT}, command.line, command.folder,
                             [&](std::string& error_message) {
                               // Warnings and failures go to the error stream; error_message is
                               // filled only when inconsistent input led to the error file.
                               return tubnet::run_tubnet(command.folder, std::cerr, &error_message);
                             });
}
