#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace tubnet {

// What the command line of tubnet-input asks for.
struct InputCommand {
  CommandLine line;
  std::string model;               // the name file or the DIS file
  std::string node_list;           // empty: none
  std::string keep_planes;         // an INPUT.DAT whose node planes are taken; empty: none
  std::vector<std::string> traces; // files of conduits drawn as lines
  std::optional<std::pair<double, double>> origin;
  std::int32_t planes = 0; // at least this many node planes
  std::string output = "INPUT.DAT";
  bool replace = false;
  bool draft = false; // written even where tubnet would stop at it
};

// Reads the arguments after the program name:
//   MODEL [NODES] [--traces FILE]... [--origin X Y] [--planes N] [--keep-planes FILE]
//   [--output FILE] [--replace] [--draft]
InputCommand parse_input_options(std::span<const std::string> arguments);

} // namespace tubnet
