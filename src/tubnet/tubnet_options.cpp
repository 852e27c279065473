/*
 * Parses tubnet's arguments through a callback that fills in the folder; folder_given outlives
 * each call, so later arguments see its value.
 */
#include "tubnet/tubnet_options.h"

#include "app/argument_folder.h"
#include "model/input_file.h"

namespace tubnet {

TubnetCommand parse_tubnet_options(std::span<const std::string> arguments) {
  TubnetCommand command;
  bool folder_given = false;
  command.line = read_command_line(arguments, {}, [&](const std::string& argument) {
    return take_folder_argument(argument, INPUT_FILE_NAME, command.folder, folder_given);
  });
  return command;
}

} // namespace tubnet
