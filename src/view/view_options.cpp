/*
 * Turns the arguments into a ViewCommand. A table of options, each with a callback, stores the
 * values straight into the command, another callback takes the folder, and checks that span
 * several options follow. A callback returns nullopt to accept a value and a text to refuse it.
 */
#include "view/view_options.h"

#include <algorithm>

#include "app/argument_folder.h"
#include "model/input_file.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

// N[,N...], or ROW,COLUMN,PLANE for three numbers, as tubnet-cfp takes a
// node's cell.
std::optional<std::string> take_series(std::vector<SeriesNode>& series, std::string_view text) {
  std::vector<std::int32_t> numbers;
  for (std::size_t start = 0;;) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::int32_t number = 0;
    if (parse_integer(text.substr(start, comma - start), number) != NumberStatus::ok ||
        number < 1) {
      // Nothing has been added to `series` yet, so a refused text leaves it as it was.
      return not_expected();
    }
    numbers.push_back(number);
    if (comma == text.size()) {
      break;
    }
    start = comma + 1;
  }
  // The count alone decides: 4,7,2 is one cell, stored with node 0, while 12,30 is two nodes with
  // row, column and plane 0. Three nodes cannot be given in one text.
  if (numbers.size() == 3) {
    series.push_back(SeriesNode{std::string(text), 0, numbers[0], numbers[1], numbers[2]});
    return std::nullopt;
  }
  for (const std::int32_t node : numbers) {
    series.push_back(SeriesNode{std::to_string(node), node});
  }
  return std::nullopt;
}

} // namespace

ViewCommand parse_view_options(std::span<const std::string> arguments) {
  ViewCommand command;
  ViewOptions& options = command.options;
  ModelStep step;
  const auto file = [](std::string& target) {
    // The reference points into `command`, which outlives the table of options.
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
      {"--series", 1, "node numbers N[,N...] or ROW,COLUMN,PLANE, e.g. 12,30 or 4,7,2",
       [&](int, std::string_view value) { return take_series(options.series, value); }},
      {"--step", 2, "a stress period and a time step, two whole numbers of 1 or more",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         std::int32_t& target = index == 0 ? step.first : step.second;
         if (parse_integer(value, target) != NumberStatus::ok || target < 1) {
           return not_expected();
         }
         // Set after either value, so it holds the whole pair only once the second is accepted.
         options.step = step;
         return std::nullopt;
       }},
  };
  bool folder_given = false;
  command.line = read_command_line(arguments, accepted, [&](const std::string& argument) {
    return take_folder_argument(argument, INPUT_FILE_NAME, command.folder, folder_given);
  });
  // These checks wait until all arguments are read, so the order of options does not matter. Each
  // asks for a request that is still `run`, so an earlier usage error keeps its message.
  if (command.line.request == CommandLine::Request::run && options.step &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--step needs --results"};
  }
  if (command.line.request == CommandLine::Request::run && !options.series.empty() &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--series needs --results"};
  }
  if (command.line.request == CommandLine::Request::run && !options.trace_paths.empty() &&
      options.model_path.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--traces needs --model: the lines lie in the model's coordinates"};
  }
  return command;
}

} // namespace tubnet
