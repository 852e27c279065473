#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/command_line.h"
#include "cfp/cfp_parameters.h"
#include "cfp/pest_files.h"
#include "sources/read_sources.h"

namespace tubnet {

// What the command line of tubnet-cfp asks for:
//   [FOLDER | FOLDER/INPUT.DAT] [--diameter D] [--tortuosity T] [--roughness R]
//   [--reynolds LOWER UPPER] [--temperature C] [--exchange K]
//   [--fixed-head NODE=HEAD]... [--recharge NODE=SHARE]... [--output-node NODE]...
//   [--output-tube TUBE]... [--model MODEL [--nodes FILE] [--traces FILE]...
//   [--origin X Y] [--add-to-name-file]]
// Whether a fixed head's node exists is known only once the network is built.
struct CfpCommand {
  CommandLine line;
  std::filesystem::path folder = ".";
  // The model (a name file or DIS file to check the network against; empty:
  // none), and the node list and lines that give values of the pipes and
  // nodes.
  NetworkSources sources;
  // A calibration by PEST: its files written beside TUBNET.CFP (--pest), or
  // the diameters it found taken into TUBNET.CFP (--parameters FILE.par).
  bool pest = false;
  PestRequest pest_request;
  std::string parameter_file;
  bool add_to_name_file = false; // the lines the name file lacks added to it
  CfpParameters parameters;
};

CfpCommand parse_cfp_options(std::span<const std::string> arguments);

} // namespace tubnet
