#include "cfp/cfp_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <system_error>

#include "text/number_text.h"

namespace tubnet {

namespace {

// A real as Fortran's free-format read takes it, and finite: the option's
// text is written into the file as it is.
bool parse_real_text(std::string_view text, double& value) {
  return (text.empty() || text.front() != '+') && parse_double(text, value);
}

bool parse_node(std::string_view text, std::int32_t& node) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), node);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && node >= 1;
}

class OptionReader {
public:
  OptionReader(std::span<const std::string_view> arguments, CfpCommand& command)
      : m_arguments(arguments), m_command(command) {}

  void read();

private:
  bool fail(std::string problem) {
    m_command.action = CfpCommand::Action::bad_usage;
    m_command.problem = std::move(problem);
    return false;
  }
  // The value after option `name`, or false when there is none: the option
  // then needs `missing`.
  bool take_value(std::string_view name, std::string_view& value,
                  std::string_view missing = "a value") {
    if (m_next >= m_arguments.size()) {
      return fail(std::string(name) + " needs " + std::string(missing));
    }
    value = m_arguments[m_next++];
    return true;
  }
  // A real after option `name` that `allowed` accepts, written as given.
  bool take_real(std::string_view name, std::string& target, const char* expected,
                 const std::function<bool(double)>& allowed, std::string_view missing = "a value") {
    std::string_view text;
    if (!take_value(name, text, missing)) {
      return false;
    }
    double value = 0.0;
    if (!parse_real_text(text, value) || !allowed(value)) {
      return fail(std::string(name) + " \"" + std::string(text) + "\": expected " + expected);
    }
    target = text;
    return true;
  }
  bool read_option(std::string_view option);

  std::span<const std::string_view> m_arguments;
  CfpCommand& m_command;
  std::size_t m_next = 0;
  bool m_folder_given = false;
};

bool OptionReader::read_option(std::string_view option) {
  CfpParameters& parameters = m_command.parameters;
  const auto positive = [](double value) { return value > 0.0; };
  const auto any = [](double) { return true; };
  if (option == "--diameter") {
    return take_real(option, parameters.diameter, "a length above 0", positive);
  }
  if (option == "--tortuosity") {
    return take_real(option, parameters.tortuosity, "a number of 1 or more",
                     [](double value) { return value >= 1.0; });
  }
  if (option == "--roughness") {
    return take_real(option, parameters.roughness,
                     "a length, or below 0 a share of the diameter, not 0",
                     [](double value) { return value != 0.0; });
  }
  if (option == "--temperature") {
    return take_real(option, parameters.temperature, "degrees Celsius", any);
  }
  if (option == "--exchange") {
    return take_real(option, parameters.exchange_coefficient, "a number of 0 or more",
                     [](double value) { return value >= 0.0; });
  }
  if (option == "--reynolds") {
    std::string lower;
    std::string upper;
    constexpr std::string_view both = "two values, LOWER and UPPER";
    if (!take_real(option, lower, "two Reynolds numbers above 0", positive, both) ||
        !take_real(option, upper, "two Reynolds numbers above 0", positive, both)) {
      return false;
    }
    double lower_value = 0.0;
    double upper_value = 0.0;
    parse_real_text(lower, lower_value);
    parse_real_text(upper, upper_value);
    if (lower_value >= upper_value) {
      return fail("--reynolds " + lower + " " + upper + ": the lower must be below the upper");
    }
    parameters.lower_critical_reynolds = lower;
    parameters.upper_critical_reynolds = upper;
    return true;
  }
  if (option == "--fixed-head") {
    std::string_view text;
    if (!take_value(option, text)) {
      return false;
    }
    const std::size_t equals = text.find('=');
    const std::string_view place = text.substr(0, std::min(equals, text.size()));
    std::int32_t cell[3] = {};
    const bool by_cell = place.find(',') != std::string_view::npos;
    bool place_read = false;
    if (by_cell) {
      const std::size_t first = place.find(',');
      const std::size_t second = place.find(',', first + 1);
      place_read = second != std::string_view::npos &&
                   parse_node(place.substr(0, first), cell[0]) &&
                   parse_node(place.substr(first + 1, second - first - 1), cell[1]) &&
                   parse_node(place.substr(second + 1), cell[2]);
    } else {
      place_read = parse_node(place, cell[0]);
    }
    double head = 0.0;
    if (equals == std::string_view::npos || !place_read ||
        !parse_real_text(text.substr(equals + 1), head)) {
      return fail("--fixed-head \"" + std::string(text) +
                  "\": expected NODE=HEAD or ROW,COLUMN,PLANE=HEAD, e.g. 12=85.5 or 4,7,2=85.5");
    }
    if (head == -1.0) {
      return fail("--fixed-head \"" + std::string(text) + "\": CFP reads a head of -1 as free");
    }
    const std::string head_text(text.substr(equals + 1));
    if (by_cell) {
      parameters.fixed_heads_by_cell.push_back(
          CfpParameters::CellHead{cell[0], cell[1], cell[2], head_text, std::string(text)});
    } else if (!parameters.fixed_heads.emplace(cell[0], head_text).second) {
      return fail("--fixed-head: node " + std::to_string(cell[0]) + " is given twice");
    }
    return true;
  }
  if (option == "--model") {
    std::string_view path;
    if (!take_value(option, path) || path.empty()) {
      return fail("--model needs the model's name file or DIS file");
    }
    m_command.model = path;
    return true;
  }
  return fail("unknown option \"" + std::string(option) + "\"");
}

void OptionReader::read() {
  while (m_next < m_arguments.size()) {
    const std::string_view argument = m_arguments[m_next++];
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      m_command.action = CfpCommand::Action::help;
      return;
    }
    if (argument == "--version") {
      m_command.action = CfpCommand::Action::version;
      return;
    }
    if (argument.starts_with("-")) {
      if (!read_option(argument)) {
        return;
      }
    } else if (m_folder_given) {
      fail("a second folder \"" + std::string(argument) + "\"");
      return;
    } else {
      m_command.folder = argument;
      m_folder_given = true;
    }
  }
}

} // namespace

CfpCommand parse_cfp_options(std::span<const std::string_view> arguments) {
  CfpCommand command;
  OptionReader(arguments, command).read();
  return command;
}

} // namespace tubnet
