/*
 * Turns the arguments of tubnet-view into a ViewCommand: a table of options whose callbacks write
 * straight into the command's ViewOptions, then checks of which options need each other. A
 * callback reports a bad value by returning text and a good one by returning nullopt. The checks
 * run after the whole line is read, so the order in which options are given does not matter to
 * them. No file is opened here.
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
std::optional<std::string> take_series(std::vector<NodeReference>& series, std::string_view text) {
  NodeReference cell{"--series", std::string(text)};
  // Two commas make a cell the first reading, so 4,7,2 is one node at row 4, column 7, plane 2,
  // not three nodes. XY:X,Y,PLANE has two commas as well and must reach the parser whole. Text
  // that fails here is tried again as a list.
  if (std::count(text.begin(), text.end(), ',') == 2 && parse_node_reference(text, cell)) {
    series.push_back(cell);
    return std::nullopt;
  }
  // Collected apart, so that a bad entry late in the list leaves `series` as it was.
  std::vector<NodeReference> nodes;
  for (std::size_t start = 0;;) {
    // Without a further comma, find gives npos and min turns it into the text's size, which marks
    // the last entry. For 12,30 the commas are at 2 and then 5, the size, giving 12 and 30.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    NodeReference node{"--series", std::string(text.substr(start, comma - start))};
    if (node.given.find(',') != std::string::npos || !parse_node_reference(node.given, node)) {
      return not_expected();
    }
    nodes.push_back(node);
    if (comma == text.size()) {
      break;
    }
    start = comma + 1;
  }
  // Appended, so a repeated --series adds to the nodes already taken.
  series.insert(series.end(), nodes.begin(), nodes.end());
  return std::nullopt;
}

} // namespace

ViewCommand parse_view_options(std::span<const std::string> arguments) {
  ViewCommand command;
  ViewOptions& options = command.options;
  ModelStep step;
  const auto file = [](std::string& target) {
    // Captures the option's own string by reference, so `command` has to outlive the table.
    return [&target](int, std::string_view value) -> std::optional<std::string> {
      target = value;
      return std::nullopt;
    };
  };
  double origin[2] = {};
  const Option accepted[] = {
      {"--model", 1, "the model's name file or DIS file", file(options.model_path)},
      {"--origin", 2, "two numbers, X and Y",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         if (!parse_double(value, origin[index])) {
           return not_expected();
         }
         // Set at each of the two values: 100 200 gives first (100, 0), then (100, 200).
         options.origin = std::pair(origin[0], origin[1]);
         return std::nullopt;
       }},
      {"--results", 1, "the model's listing file", file(options.results_path)},
      {"--nodes", 1, "the node list that tubnet-input read", file(options.node_list)},
      {"--observed", 1, "a file of measurements",
       [&](int, std::string_view value) -> std::optional<std::string> {
         options.observed_paths.emplace_back(value);
         return std::nullopt;
       }},
      {"--start", 1, "the date at which the model's run starts, such as 2024-05-01T06:00",
       [&](int, std::string_view value) -> std::optional<std::string> {
         options.start = std::string(value);
         return std::nullopt;
       }},
      {"--traces", 1, "a file of lines: GeoJSON, a list of vertices or WKT",
       [&](int, std::string_view value) -> std::optional<std::string> {
         options.trace_paths.emplace_back(value);
         return std::nullopt;
       }},
      {"--series", 1,
       "node numbers N[,N...], ROW,COLUMN,PLANE, a node list's NAME or XY:X,Y,PLANE, e.g. 12,30 "
       "or 4,7,2",
       [&](int, std::string_view value) { return take_series(options.series, value); }},
      {"--step", 2, "a stress period and a time step, two whole numbers of 1 or more",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         // Index 0 is the stress period, index 1 the time step; zero and negative numbers are
         // refused.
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
  // Each check acts only while the request is still to run, so an earlier outcome stands and the
  // first unmet need is the one reported. An empty path counts as not given.
  if (command.line.request == CommandLine::Request::run && options.step &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--step needs --results"};
  }
  if (command.line.request == CommandLine::Request::run && !options.series.empty() &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--series needs --results"};
  }
  if (command.line.request == CommandLine::Request::run && options.origin &&
      options.model_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--origin needs --model"};
  }
  if (command.line.request == CommandLine::Request::run && !options.observed_paths.empty() &&
      options.results_path.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--observed needs --results"};
  }
  // Results need no test here: measurements without them were refused just above.
  if (command.line.request == CommandLine::Request::run && options.start &&
      options.observed_paths.empty()) {
    command.line = {CommandLine::Request::bad_usage, "--start needs --observed"};
  }
  if (command.line.request == CommandLine::Request::run && !options.node_list.empty() &&
      options.model_path.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--nodes needs --model: the nodes are placed in the model's grid"};
  }
  if (command.line.request == CommandLine::Request::run && !options.trace_paths.empty() &&
      options.model_path.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--traces needs --model: the lines lie in the model's coordinates"};
  }
  return command;
}

} // namespace tubnet
