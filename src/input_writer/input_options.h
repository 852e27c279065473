#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tubnet {

// What the command line of tubnet-input asks for.
struct InputCommand {
  enum class Action { write_file, help, version, bad_usage };
  Action action = Action::write_file;
  std::string model;       // the name file or the DIS file
  std::string node_list;   // empty: none
  std::string keep_planes; // an INPUT.DAT whose node planes are taken; empty: none
  std::optional<std::pair<double, double>> origin;
  std::int32_t planes = 0; // at least this many node planes
  std::string output = "INPUT.DAT";
  bool replace = false;
  std::string problem; // for bad_usage: what is wrong, naming the option
};

// Reads the arguments after the program name:
//   MODEL [NODES] [--origin X Y] [--planes N] [--keep-planes FILE]
//   [--output FILE] [--replace] [--help | -h | /?] [--version]
InputCommand parse_input_options(std::span<const std::string_view> arguments);

} // namespace tubnet
