/*
 * Starts the program: the command line becomes a ViewCommand, and the work goes to finish_main as
 * a callback. The command's line and folder are passed to finish_main directly, while its options
 * reach run_view through the callback. The exit status of the process is whatever finish_main
 * returns.
 */
#include <iostream>
#include <string>
#include <string_view>

#include "app/program_arguments.h"
#include "app/program_main.h"
#include "view/view_options.h"

namespace {

// Adjacent string literals that the compiler joins into one, which is why TUBNET_VERSION has to be
// a macro for a string literal and why no comma may stand between the pieces. Each printed line
// carries its own newline escape; a piece without one would run into the next. The view points at
// static storage and stays valid for the whole run. Nothing here derives the text from the option
// parser, so a change to the options, the output files or the exit statuses has to be repeated in
// it by hand.
constexpr std::string_view HELP_TEXT =
    "tubnet-view " TUBNET_VERSION ": pictures of the conduit network that tubnet builds\n"
    "\n"
    "Usage: tubnet-view [FOLDER | FOLDER/INPUT.DAT] [--model MODEL]\n"
    "                   [--results LISTING [--step SP TS] [--series NODES]]\n"
    "                   [--traces FILE] [--nodes FILE] [--observed FILE [--start DATE]]\n"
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
    "  --origin X Y    with --model: the outer corner of row 1, column 1 lies at X,\n"
    "                  Y, as tubnet-input's --origin placed the lines\n"
    "  --results LISTING  draw the results of the model's run that its listing file\n"
    "                  holds: conduit heads as colours, flows as tube widths with\n"
    "                  their direction, turbulent tubes in a colour of their own;\n"
    "                  the page and the VTK file carry the values; every time\n"
    "                  step's time and flow through each fixed head (a spring's\n"
    "                  discharge) go to TUBNET_SERIES.CSV and, over time, to\n"
    "                  charts on the page\n"
    "  --step SP TS    the stress period and time step to draw (default: the last)\n"
    "  --series NODES  also follow the conduit heads of these nodes over time:\n"
    "                  node numbers (12,30), one node's ROW,COLUMN,PLANE\n"
    "                  (4,7,2), the name of a row of the node list (spring) or\n"
    "                  a point XY:X,Y,PLANE; may be given again\n"
    "  --traces FILE   draw the conduits of FILE, drawn as lines in GIS (GeoJSON, a\n"
    "                  CSV list of vertices or a WKT column), over the plans of\n"
    "                  their planes, named; with --model; may be given again\n"
    "  --nodes FILE    the node list that tubnet-input read, whose names --series\n"
    "                  may give; with --model\n"
    "  --observed FILE  with --results: set the measurements of FILE (a column\n"
    "                  time or date, then discharge NODE or head NODE, each with\n"
    "                  its unit in brackets) against the computed series: the fit\n"
    "                  figures on the console and the page, the measurements on\n"
    "                  the charts, TUBNET_FIT.CSV; may be given again\n"
    "  --start DATE    the date at which the model's run starts, for measurements\n"
    "                  given by date (2024-05-01 or 2024-05-01T06:00)\n"
    "Without --model, --origin, --traces and --nodes, the sources are those that\n"
    "tubnet-input recorded in INPUT.SOURCES beside INPUT.DAT, when it did.\n"
    "  --help, -h, /?  print this text and exit\n"
    "  --version       print the version and exit\n";

} // namespace

int main(int argc, char** argv) {
  // Parsing comes first because finish_main takes the parsed line and folder as arguments. The
  // callback captures this object by reference, so it must outlive the call below, which it does
  // as a local of main.
  const tubnet::ViewCommand command =
      tubnet::parse_view_options(tubnet::program_arguments(argc, argv));
  // The braces hold the program's name, its version and the help text. The callback's string
  // parameter is unnamed because nothing in it is used here.
  return tubnet::finish_main(
      {"tubnet-view", TUBNET_VERSION, HELP_TEXT}, command.line, command.folder, [&](std::string&) {
        // The streams are chosen here, so run_view can write to others when called from elsewhere.
        return tubnet::run_view(command.folder, command.options, std::cout, std::cerr);
      });
}
