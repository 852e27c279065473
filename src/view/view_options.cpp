#include "view/view_options.h"

#include "app/argument_folder.h"
#include "model/input_file.h"
#include "text/number_text.h"

namespace tubnet {

ViewCommand parse_view_options(std::span<const std::string> arguments) {
  ViewCommand command;
  ViewOptions& options = command.options;
  ModelStep step;
  const auto file = [](std::string& target) {
    return [&target](int, std::string_view value) -> std::optional<std::string> {
      target = value;
      return std::nullopt;
    };
  };
  const Option accepted[] = {
      {"--model", 1, "the model's name file or DIS file", file(options.model_path)},
      {"--results", 1, "the model's listing file", file(options.results_path)},
      {"--traces", 1, "a file of lines: GeoJSON, a list of vertices or WKT",
       [&](int, std::string_view value) -> std::optional<std::string> {
         options.trace_paths.emplace_back(value);
         return std::nullopt;
       }},
      {"--step", 2, "a stress period and a time step, two whole numbers of 1 or more",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         std::int32_t& target = index == 0 ? step.first : step.second;
         if (parse_integer(value, target) != NumberStatus::ok || target < 1) {
           return not_expected();
         }
         options.step = step;
         return std::nullopt;
       }},
  };
  bool folder_given = false;
  command.line = read_command_line(arguments, accepted, [&](const std::string& argument) {
    return take_folder_argument(argument, INPUT_FILE_NAME, command.folder, folder_given);
  });
  if (command.line.request == CommandLine::Request::run && options.step &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--step needs --results"};
  }
  if (command.line.request == CommandLine::Request::run && !options.trace_paths.empty() &&
      options.model_path.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--traces needs --model: the lines lie in the model's coordinates"};
  }
  return command;
}

} // namespace tubnet
