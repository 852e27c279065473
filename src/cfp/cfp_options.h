#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cfp/cfp_parameters.h"

namespace tubnet {

// What the command line of tubnet-cfp asks for.
struct CfpCommand {
  enum class Action { write_file, help, version, bad_usage };
  Action action = Action::write_file;
  std::string folder = ".";
  std::string model; // a name file or DIS file to check the network against; empty: none
  CfpParameters parameters;
  std::string problem; // for bad_usage: what is wrong, naming the option
};

// Reads the arguments after the program name:
//   [FOLDER] [--diameter D] [--tortuosity T] [--roughness R]
//   [--reynolds LOWER UPPER] [--temperature C] [--exchange K]
//   [--fixed-head NODE=HEAD]... [--model MODEL] [--help | -h | /?] [--version]
// Whether a fixed head's node exists is known only once the network is built.
CfpCommand parse_cfp_options(std::span<const std::string_view> arguments);

} // namespace tubnet
