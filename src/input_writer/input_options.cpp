/*
 * Turns the arguments into an InputCommand. Each option in a table carries a handler that stores
 * its value in the command, or returns a text when it refuses one; read_command_line gets this
 * table and a handler for the remaining arguments. Checks that involve several arguments come
 * last, once all values are stored.
 */
#include "input_writer/input_options.h"

#include "text/number_text.h"

namespace tubnet {

InputCommand parse_input_options(std::span<const std::string> arguments) {
  InputCommand command;
  const auto file = [](std::string& target) {
    // The handler holds a reference to a string inside command, so command must stay in place
    // while the table is in use.
    return [&target](int, std::string_view value) -> std::optional<std::string> {
      target = value;
      return std::nullopt;
    };
  };
  double origin[2] = {};
  const Option accepted[] = {
      {"--origin", 2, "two numbers, X and Y",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         if (!parse_double(value, origin[index])) {
           return not_expected();
         }
         // Set anew at each index: for 100 and 200 it holds (100, 0) after index 0 and (100, 200)
         // after index 1.
         command.origin = std::pair(origin[0], origin[1]);
         return std::nullopt;
       }},
      {"--planes", 1, "a whole number of 1 or more",
       [&](int, std::string_view value) -> std::optional<std::string> {
         if (parse_integer(value, command.planes) != NumberStatus::ok || command.planes < 1) {
           return not_expected();
         }
         return std::nullopt;
       }},
      {"--keep-planes", 1, "a file name", file(command.keep_planes)},
      {"--output", 1, "a file name", file(command.output)},
      {"--traces", 1, "a file of lines: GeoJSON, a list of vertices or WKT",
       [&](int, std::string_view value) -> std::optional<std::string> {
         command.traces.emplace_back(value);
         return std::nullopt;
       }},
      {"--replace", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.replace = true;
         return std::nullopt;
       }},
      {"--draft", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.draft = true;
         return std::nullopt;
       }},
  };
  command.line = read_command_line(arguments, accepted, [&](const std::string& argument) {
    // An empty string means not given yet: the first argument fills model, the second node_list,
    // and a third is refused.
    std::string& target = command.model.empty() ? command.model : command.node_list;
    if (!command.node_list.empty()) {
      return "unexpected argument \"" + argument + "\"";
    }
    target = argument;
    return std::string();
  });
  // The checks below overwrite command.line, so any request other than run must leave before them
  // to keep its own result.
  if (command.line.request != CommandLine::Request::run) {
    return command;
  }
  if (command.model.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "no MODEL: give the model's name file or its DIS file"};
  } else if (!command.node_list.empty() && !command.keep_planes.empty()) {
    command.line = {CommandLine::Request::bad_usage, "give a node list or --keep-planes, not both"};
  }
  return command;
}

} // namespace tubnet
