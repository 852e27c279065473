#include <iostream>
#include <string_view>

#include "run/console_window.h"
#include "run/run_sequence.h"

namespace {

constexpr std::string_view HELP_TEXT =
    "tubnet " TUBNET_VERSION
    ": builds the conduit network of a layered groundwater model for CFP.\n"
    "\n"
    "Run it in the folder that holds INPUT.DAT, or double-click tubnet.exe there.\n"
    "It asks nothing and takes no options; other arguments are ignored.\n"
    "  --help, -h, /?  print this text and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "Reads   INPUT.DAT in the working folder.\n"
    "Writes  TUBNET_CONTROL.LST there when the input is consistent: the node\n"
    "        table, the GEOHEIGHT rows and the tube list for the CFP input;\n"
    "        TUBNET_ERROR.LST there when it is not, naming the node or cell.\n"
    "A file that cannot be read or written, or a value that is not a number, is\n"
    "reported here with its line and text; then neither file is written.\n"
    "\n"
    "User guide: user-guide.txt beside tubnet.exe in the Windows package, or\n"
    "docs/user-guide.md in the source.\n";

} // namespace

// Arguments other than these are ignored: the program always works on the
// files of the working folder.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      std::cout << HELP_TEXT;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "tubnet " TUBNET_VERSION "\n";
      return 0;
    }
  }
  return tubnet::keep_window_for_reading(tubnet::run_tubnet(std::cerr));
}
