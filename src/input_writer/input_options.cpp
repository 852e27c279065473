#include "input_writer/input_options.h"

#include "text/number_text.h"

namespace tubnet {

InputCommand parse_input_options(std::span<const std::string_view> arguments) {
  InputCommand command;
  const auto fail = [&](std::string problem) {
    command.action = InputCommand::Action::bad_usage;
    command.problem = std::move(problem);
    return command;
  };
  std::size_t positional = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const auto values_after = [&](std::size_t count) {
      return i + count < arguments.size();
    };
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      command.action = InputCommand::Action::help;
      return command;
    }
    if (argument == "--version") {
      command.action = InputCommand::Action::version;
      return command;
    }
    if (argument == "--origin") {
      double x = 0.0;
      double y = 0.0;
      if (!values_after(2) || !parse_double(arguments[i + 1], x) ||
          !parse_double(arguments[i + 2], y)) {
        return fail("--origin needs two numbers, X and Y");
      }
      command.origin = std::pair(x, y);
      i += 2;
    } else if (argument == "--planes") {
      if (!values_after(1) || parse_integer(arguments[i + 1], command.planes) != NumberStatus::ok ||
          command.planes < 1) {
        return fail("--planes needs a whole number of 1 or more");
      }
      ++i;
    } else if (argument == "--keep-planes" || argument == "--output") {
      if (!values_after(1) || arguments[i + 1].empty()) {
        return fail(std::string(argument) + " needs a file name");
      }
      (argument == "--output" ? command.output : command.keep_planes) = arguments[i + 1];
      ++i;
    } else if (argument == "--replace") {
      command.replace = true;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return fail("unknown option \"" + std::string(argument) + "\"");
    } else if (positional == 0) {
      command.model = argument;
      ++positional;
    } else if (positional == 1) {
      command.node_list = argument;
      ++positional;
    } else {
      return fail("unexpected argument \"" + std::string(argument) + "\"");
    }
  }
  if (command.model.empty()) {
    return fail("no MODEL: give the model's name file or its DIS file");
  }
  if (!command.node_list.empty() && !command.keep_planes.empty()) {
    return fail("give a node list or --keep-planes, not both");
  }
  return command;
}

} // namespace tubnet
