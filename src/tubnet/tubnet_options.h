#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/command_line.h"

namespace tubnet {

// What the command line of tubnet asks for: [FOLDER | FOLDER/INPUT.DAT].
struct TubnetCommand {
  CommandLine line;
  std::filesystem::path folder = ".";
};

TubnetCommand parse_tubnet_options(std::span<const std::string> arguments);

} // namespace tubnet
