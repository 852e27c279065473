/*
 * Walks the arguments twice: first for help or the version, which win over a mistake anywhere
 * else, then to hand options their values and the other arguments to the caller. Callbacks run in
 * the order of the arguments, and the first refusal ends the reading with the effects of earlier
 * callbacks in place.
 */
#include "app/command_line.h"

#include <algorithm>

namespace tubnet {

namespace {

CommandLine bad_usage(std::string problem) {
  return CommandLine{CommandLine::Request::bad_usage, std::move(problem)};
}

} // namespace

CommandLine read_command_line(std::span<const std::string> arguments,
                              std::span<const Option> options,
                              const std::function<std::string(const std::string&)>& take_argument) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      return CommandLine{CommandLine::Request::help, {}};
    }
    if (argument == "--version") {
      return CommandLine{CommandLine::Request::version, {}};
    }
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("-") || argument == "-") {
      if (std::string problem = take_argument(argument); !problem.empty()) {
        return bad_usage(std::move(problem));
      }
      continue;
    }
    const auto option = std::find_if(options.begin(), options.end(),
                                     [&](const Option& o) { return o.name == argument; });
    if (option == options.end()) {
      return bad_usage("unknown option \"" + argument + "\"");
    }
    for (int v = 0; v < option->value_count; ++v) {
      // Steps onto the value whatever it starts with, so "--temperature -5" takes -5 as the value
      // and not as an option. An empty value counts as missing.
      if (++i == arguments.size() || arguments[i].empty()) {
        return bad_usage(argument + " needs " + std::string(option->expected));
      }
      if (std::optional<std::string> problem = option->take(v, arguments[i])) {
        // The empty text of not_expected() is replaced by the option, the value and what was
        // expected; a problem with words of its own passes unchanged.
        return bad_usage(!problem->empty() ? std::move(*problem)
                                           : argument + " \"" + arguments[i] + "\": expected " +
                                                 std::string(option->expected));
      }
    }
    if (option->value_count == 0) {
      if (std::optional<std::string> problem = option->take(0, {})) {
        return bad_usage(std::move(*problem));
      }
    }
  }
  return {};
}

} // namespace tubnet
