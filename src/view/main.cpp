#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/console_window.h"
#include "run/model_folder.h"
#include "run/program_arguments.h"
#include "text/number_text.h"
#include "view/run_view.h"

namespace {

constexpr std::string_view HELP_TEXT =
    "tubnet-view " TUBNET_VERSION ": pictures of the conduit network that tubnet builds\n"
    "\n"
    "Usage: tubnet-view [FOLDER | FOLDER/INPUT.DAT] [--model MODEL]\n"
    "                   [--results LISTING [--step SP TS]]\n"
    "Reads FOLDER/INPUT.DAT (FOLDER is the working folder when left out, so a\n"
    "double click works, and a drop of INPUT.DAT too) and writes into FOLDER:\n"
    "  TUBNET_VIEW.HTML    a page with a plan view of every node plane: the\n"
    "                      nodes coloured by layer, the tubes, the links between\n"
    "                      planes; opens offline in any browser\n"
    "  TUBNET_NETWORK.VTK  the network for ParaView: a point per node, a line per\n"
    "                      tube\n"
    "When the input is inconsistent, the page shows the node or cell concerned\n"
    "in red, the message is printed, a VTK file of an earlier run is removed, and\n"
    "the exit status is 1. A file that cannot be read or written, or a value that\n"
    "is not a number, is reported as tubnet reports it; no file is written.\n"
    "Warnings of what looks wrong in the input are printed, and shown on the page.\n"
    "An argument that is neither a folder nor INPUT.DAT ends with exit status 2.\n"
    "  --model MODEL   draw each cell at its real width and height, with a scale\n"
    "                  bar, and write the VTK file in the model's coordinates:\n"
    "                  MODEL is the model's name file or DIS file\n"
    "  --results LISTING  draw the results of the model's run that its listing file\n"
    "                  holds: conduit heads as colours, flows as tube widths with\n"
    "                  their direction, turbulent tubes in a colour of their own;\n"
    "                  the page and the VTK file carry the values\n"
    "  --step SP TS    the stress period and time step to draw (default: the last)\n"
    "  --help, -h, /?  print this text and exit\n"
    "  --version       print the version and exit\n";

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = tubnet::program_arguments(argc, argv);
  std::filesystem::path folder = ".";
  bool folder_given = false;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      std::cout << HELP_TEXT;
      return 0;
    }
    if (argument == "--version") {
      std::cout << "tubnet-view " TUBNET_VERSION "\n";
      return 0;
    }
  }
  tubnet::ViewOptions options;
  // What is wrong with the arguments; empty when nothing is.
  const std::string problem = [&]() -> std::string {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const std::string& argument = arguments[i];
      if (argument == "--results") {
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
          return "--results needs the model's listing file";
        }
        options.results_path = arguments[++i];
        continue;
      }
      if (argument == "--step") {
        std::int32_t period = 0;
        std::int32_t time_step = 0;
        if (i + 2 >= arguments.size() ||
            tubnet::parse_integer(arguments[i + 1], period) != tubnet::NumberStatus::ok ||
            tubnet::parse_integer(arguments[i + 2], time_step) != tubnet::NumberStatus::ok ||
            period < 1 || time_step < 1) {
          return "--step needs a stress period and a time step, two whole numbers of 1 or more";
        }
        options.step = tubnet::ModelStep{period, time_step};
        i += 2;
        continue;
      }
      if (argument == "--model") {
        if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
          return "--model needs the model's name file or DIS file";
        }
        options.model_path = arguments[++i];
        continue;
      }
      if (argument.starts_with("-") || folder_given) {
        return "unexpected argument \"" + argument + "\"";
      }
      std::string folder_problem;
      const std::optional<std::filesystem::path> given =
          tubnet::folder_of_argument(argument, folder_problem);
      if (!given) {
        return folder_problem;
      }
      folder = *given;
      folder_given = true;
    }
    if (options.step && options.results_path.empty()) {
      return "--step needs --results";
    }
    return {};
  }();
  if (!problem.empty()) {
    std::cerr << "tubnet-view: " << problem << "; see tubnet-view --help\n";
    return tubnet::keep_window_for_reading(2, ".");
  }
  return tubnet::keep_window_for_reading(tubnet::run_view(folder, options, std::cout, std::cerr), folder);
}
