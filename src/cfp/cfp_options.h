#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/command_line.h"
#include "cfp/cfp_parameters.h"

namespace tubnet {

// What the command line of tubnet-cfp asks for:
//   [FOLDER | FOLDER/INPUT.DAT] [--diameter D] [--tortuosity T] [--roughness R]
//   [--reynolds LOWER UPPER] [--temperature C] [--exchange K]
//   [--fixed-head NODE=HEAD]... [--model MODEL]
// Whether a fixed head's node exists is known only once the network is built.
struct CfpCommand {
  CommandLine line;
  std::filesystem::path folder = ".";
  std::string model; // a name file or DIS file to check the network against; empty: none
  bool add_to_name_file = false; // the lines the name file lacks added to it
  CfpParameters parameters;
};

CfpCommand parse_cfp_options(std::span<const std::string> arguments);

} // namespace tubnet
