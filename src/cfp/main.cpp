/*
 * Starts the command-line program: the arguments become one CfpCommand, and finish_main receives
 * it with the program's name, version, help text and a function that does the work. The command
 * carries everything from the parsing to the work, so no global state links the two. Parsing comes
 * first because finish_main needs the command's line and folder as arguments. The work itself is
 * in run_cfp, which is handed the standard output and error streams rather than choosing them
 * itself, and its result goes back through finish_main to become the exit status.
 */
#include <iostream>
#include <string>
#include <string_view>

#include "app/program_arguments.h"
#include "app/program_main.h"
#include "cfp/cfp_options.h"
#include "cfp/run_cfp.h"

namespace {

// The defaults told here are typed a second time in CfpParameters: diameter 0.5, tortuosity 1.0,
// roughness 0.01, Reynolds numbers 2000 and 4000, temperature 12.0 and exchange 1.0. A change to
// one of them has to be made in both places. TUBNET_VERSION must be a macro for a string literal,
// because the compiler joins it with the literals on either side. Each line needs its own \n, or
// it runs into the next. The view refers to a literal, which lives as long as the program, so it
// can be handed on without a copy.
constexpr std::string_view HELP_TEXT =
    "tubnet-cfp " TUBNET_VERSION ": a complete CFP input file for tubnet's network\n"
    "\n"
    "Usage: tubnet-cfp [FOLDER | FOLDER/INPUT.DAT] [options]\n"
    "Reads FOLDER/INPUT.DAT (FOLDER is the working folder when left out, so a\n"
    "double click works), builds the network as tubnet does, checks it as CFP\n"
    "will, and writes FOLDER/TUBNET.CFP: the CFP mode 1 (pipes) input file with\n"
    "the counts, node table and node elevations of the network, and defaults for\n"
    "the values you choose, each explained in the file. Name it as the CFP file\n"
    "of your MODFLOW name file.\n"
    "\n"
    "Options (lengths in the model's length unit):\n"
    "  --diameter D            pipe diameter, above 0 (default 0.5)\n"
    "  --tortuosity T          pipe length over straight distance, 1 or more\n"
    "                          (default 1.0)\n"
    "  --roughness R           wall roughness; below 0 a share of the diameter\n"
    "                          (default 0.01)\n"
    "  --reynolds LOWER UPPER  critical Reynolds numbers (default 2000 4000)\n"
    "  --temperature C         water temperature in degrees Celsius (default 12.0)\n"
    "  --exchange K            conduit-matrix exchange coefficient of every node\n"
    "                          (default 1.0)\n"
    "  --fixed-head NODE=HEAD  fix the head of a node (repeatable; the others are\n"
    "                          free); ROW,COLUMN,PLANE=HEAD names the node by\n"
    "                          its cell, which stays when nodes are renumbered,\n"
    "                          NAME=HEAD by the name of a row of the node list,\n"
    "                          XY:X,Y,PLANE=HEAD by a point\n"
    "  --recharge NODE=SHARE   send the share (0 to 1) of the recharge of a node's\n"
    "                          cell straight into the node (repeatable; NODE\n"
    "                          as for --fixed-head): writes TUBNET.CRCH\n"
    "  --output-node NODE      a node whose values the model writes at every step\n"
    "                          (repeatable), beside the fixed heads and the nodes\n"
    "                          with recharge: writes TUBNET.COC\n"
    "  --output-tube TUBE      the same for a tube, beside those at the fixed heads\n"
    "  --model MODEL           check the network against the model's grid as CFP\n"
    "                          will: MODEL is its name file or DIS file\n"
    "  --add-to-name-file      add the lines of the files written that the name\n"
    "                          file of --model lacks (the older one kept as\n"
    "                          NAME.bak)\n"
    "  --nodes FILE            the node list that tubnet-input read: its rows'\n"
    "                          exchange, head and recharge (with --model)\n"
    "  --traces FILE           a file of lines that tubnet-input read: their\n"
    "                          pipes' diameter, tortuosity, roughness, Reynolds\n"
    "                          numbers and their nodes' exchange (repeatable;\n"
    "                          with --model)\n"
    "  --origin X Y            the outer corner of row 1, column 1, as given to\n"
    "                          tubnet-input (with --model)\n"
    "  --pest                  write the files of a calibration by PEST or PEST++\n"
    "                          of the pipes' diameters, one a group of lines (their\n"
    "                          group, else their name): TUBNET.CFP.TPL,\n"
    "                          TUBNET_FIT.INS, TUBNET.pst, tubnet-run.sh and .bat\n"
    "  --observed FILE         with --pest: the measurements, as tubnet-view takes\n"
    "                          them (repeatable); --start DATE for those by date\n"
    "  --pest-groups A[,B...]  with --pest: calibrate these groups alone\n"
    "  --pest-roughness        with --pest: each group's roughness too\n"
    "  --pest-exchange         with --pest: each group's exchange coefficient too\n"
    "  --weight SERIES=W       with --pest: the weight of a measured series\n"
    "                          (default 1), e.g. \"discharge 14=2\"\n"
    "  --pest-bounds LOW HIGH  with --pest: the bounds as factors of the starting\n"
    "                          diameters (default 0.1 10)\n"
    "  --modflow PROGRAM       with --pest: the model's program (default mf-owhm)\n"
    "  --parameters FILE.par   write the diameters that PEST found into TUBNET.CFP\n"
    "Without --model, --origin, --traces and --nodes, the model, the node list\n"
    "and the lines are those that tubnet-input recorded in INPUT.SOURCES beside\n"
    "INPUT.DAT, when it did.\n"
    "  --help, -h, /?          print this text and exit\n"
    "  --version               print the version and exit\n"
    "\n"
    "Exit status: 0 when the file is written; 1 when the input is inconsistent or\n"
    "CFP would stop at the network (the message says why) or a file cannot be\n"
    "read or written; 2 for a bad option. No file is written unless the status\n"
    "is 0.\n";

} // namespace

int main(int argc, char** argv) {
  // Parsing is finished before finish_main is entered, so an exception thrown here would not pass
  // through finish_main.
  const tubnet::CfpCommand command =
      tubnet::parse_cfp_options(tubnet::program_arguments(argc, argv));
  // The lambda holds command by reference, which is sound because command lives in main until
  // finish_main has returned. Its string parameter is part of the signature that finish_main calls
  // and is left unnamed because nothing here uses it. The braces give the name, the version and
  // the help text in that order.
  return tubnet::finish_main(
      {"tubnet-cfp", TUBNET_VERSION, HELP_TEXT}, command.line, command.folder,
      [&](std::string&) { return tubnet::run_cfp(command, std::cout, std::cerr); });
}
