/*
 * Turns the arguments into an InputCommand, then hands finish_main the program's name, version and
 * help text, the parsed command line and a callback that does the work. The callback's result is
 * the status run_input_writer returns, and main returns what finish_main gives back.
 */
#include <iostream>
#include <string>
#include <string_view>

#include "app/program_arguments.h"
#include "app/program_main.h"
#include "input_writer/input_options.h"
#include "input_writer/run_input_writer.h"

namespace {

// TUBNET_VERSION is joined to the literals beside it, so it must itself be a string literal. The
// options, defaults and exit statuses told here are text alone: a change in parse_input_options or
// run_input_writer has to be repeated here by hand.
constexpr std::string_view HELP_TEXT =
    "tubnet-input " TUBNET_VERSION ": writes INPUT.DAT from a MODFLOW model and a node list.\n"
    "\n"
    "Usage: tubnet-input MODEL [NODES] [options]\n"
    "MODEL is the model's name file (its DIS line names the DIS file) or its DIS\n"
    "file. The grid and every layer surface come from the DIS file as the model\n"
    "reads it; files it names are found as the model finds them when started in\n"
    "the name file's folder. A model with a confining bed (LAYCBD) is refused.\n"
    "NODES is a node list: delimited text with a header line naming its columns,\n"
    "in any order and case: plane, row, column, elevation, and optionally link\n"
    "(1, yes, y, x or C: join the node to the marked node of the same cell in the\n"
    "next plane). x and y in the model's coordinates may stand for row and\n"
    "column. Commas separate values; a header separated by semicolons makes a\n"
    "file of semicolons and decimal commas. Lines starting with # are skipped.\n"
    "\n"
    "Options:\n"
    "  --origin X Y        the outer corner of row 1, column 1 for x and y (default:\n"
    "                      the origin on the first line of the DIS file)\n"
    "  --planes N          write at least N node planes (default: the highest\n"
    "                      plane of the list, or 1)\n"
    "  --keep-planes FILE  take the node planes of an older INPUT.DAT unchanged\n"
    "  --traces FILE       conduits drawn as lines (GeoJSON, a CSV list of vertices\n"
    "                      or a CSV with WKT lines): a node in every cell a line\n"
    "                      passes, each beside the last; may be given again\n"
    "  --output FILE       write FILE instead of INPUT.DAT in the working folder\n"
    "  --replace           replace an existing file, keeping it as FILE.bak\n"
    "  --draft             write the file even where tubnet would stop at it, so\n"
    "                      that tubnet-view shows the node concerned\n"
    "  --help, -h, /?      print this text and exit\n"
    "  --version           print the version and exit\n"
    "\n"
    "The file is checked as tubnet reads it before it is put in place. Exit\n"
    "status: 0 when it is written; 1 when a file cannot be read or written or\n"
    "tubnet would stop at the result (the message says why; nothing is written);\n"
    "2 for a bad option.\n";

} // namespace

int main(int argc, char** argv) {
  // Parsed before finish_main is called, since command.line is one of its arguments, and kept in a
  // local because the callback refers to it instead of holding a copy.
  const tubnet::InputCommand command =
      tubnet::parse_input_options(tubnet::program_arguments(argc, argv));
  // The string the callback is given stays unused: run_input_writer writes its results to standard
  // output and its warnings and failures to standard error.
  return tubnet::finish_main(
      {"tubnet-input", TUBNET_VERSION, HELP_TEXT}, command.line, ".",
      [&](std::string&) { return tubnet::run_input_writer(command, std::cout, std::cerr); });
}
