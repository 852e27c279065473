#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "app/command_line.h"
#include "view/run_view.h"

namespace tubnet {

// What the command line of tubnet-view asks for:
//   [FOLDER | FOLDER/INPUT.DAT] [--model MODEL] [--results LISTING [--step SP TS]]
struct ViewCommand {
  CommandLine line;
  std::filesystem::path folder = ".";
  ViewOptions options;
};

ViewCommand parse_view_options(std::span<const std::string> arguments);

} // namespace tubnet
