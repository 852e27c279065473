/*
 * Turns the command line of tubnet-cfp into a CfpCommand. A table pairs each option with a
 * function that checks its value and stores it, and read_command_line drives that table. Rules
 * between options, such as a model for traces or the order of the two Reynolds numbers, are
 * checked once the whole line is read, so options may come in any order. A problem ends in
 * command.line as a bad usage, and the other fields then hold whatever was stored before it.
 */
#include "cfp/cfp_options.h"

#include <algorithm>
#include <functional>

#include "app/argument_folder.h"
#include "model/input_file.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

// A real as Fortran's free-format read takes it, and finite: the option's
// text is written into the file as it is.
bool parse_real_text(std::string_view text, double& value) {
  // Refuses a leading '+', as in +5, before parse_double sees it. The test for empty guards
  // front(), which needs a character; an empty text, as after the sign in "12=", is left to
  // parse_double.
  return (text.empty() || text.front() != '+') && parse_double(text, value);
}

using Take = std::function<std::optional<std::string>(int, std::string_view)>;

// Takes a real that `allowed` accepts into `target`, written as given.
Take real(std::string& target, std::function<bool(double)> allowed) {
  // Holds `target` by reference, so the target must outlive the returned function, while `allowed`
  // is copied. A refused value leaves the target unchanged, and a repeated option overwrites the
  // earlier text.
  return [&target, allowed](int, std::string_view text) -> std::optional<std::string> {
    double value = 0.0;
    if (!parse_real_text(text, value) || !allowed(value)) {
      return not_expected();
    }
    target = text;
    return std::nullopt;
  };
}

// NODE=HEAD or ROW,COLUMN,PLANE=HEAD.
std::optional<std::string> take_fixed_head(CfpParameters& parameters, std::string_view text) {
  // Splits at the first '=': "12=85.5" gives the place "12" and the head "85.5".
  const std::size_t equals = text.find('=');
  NodeReference place{"--fixed-head", std::string(text)};
  const bool place_read =
      parse_node_reference(text.substr(0, std::min(equals, text.size())), place);
  double head = 0.0;
  // The test for npos has to come before the head is read: npos + 1 wraps to 0, and substr would
  // then take the whole text as the head.
  if (equals == std::string_view::npos || !place_read ||
      !parse_real_text(text.substr(equals + 1), head)) {
    return not_expected();
  }
  // Compared as a number, so -1 and -1.0 are refused alike. The value has the expected form, so
  // the problem is given in its own words instead of by not_expected().
  if (head == -1.0) {
    return "--fixed-head \"" + std::string(text) + "\": CFP reads a head of -1 as free";
  }
  const std::string head_text(text.substr(equals + 1));
  // A place left with number 0 goes into a list and is not compared with the others here. A
  // numbered one is a key of fixed_heads, so 12=85.5 followed by 12=90 fails at emplace and is
  // reported.
  if (place.number == 0) {
    parameters.fixed_heads_by_cell.push_back(CfpParameters::CellHead{place, head_text});
  } else if (!parameters.fixed_heads.emplace(place.number, head_text).second) {
    return "--fixed-head: node " + std::to_string(place.number) + " is given twice";
  }
  return std::nullopt;
}

// NODE=SHARE or ROW,COLUMN,PLANE=SHARE, a share from 0 to 1.
std::optional<std::string> take_recharge(CfpParameters& parameters, std::string_view text) {
  const std::size_t equals = text.find('=');
  CfpParameters::NodeShare recharge{NodeReference{"--recharge", std::string(text)}, {}};
  double share = 0.0;
  // As for a fixed head, the missing '=' must be caught first. Shares of exactly 0 and 1 are
  // accepted.
  if (equals == std::string_view::npos ||
      !parse_node_reference(text.substr(0, equals), recharge.node) ||
      !parse_real_text(text.substr(equals + 1), share) || share < 0.0 || share > 1.0) {
    return not_expected();
  }
  recharge.share = text.substr(equals + 1);
  parameters.recharge.push_back(recharge);
  return std::nullopt;
}

} // namespace

CfpCommand parse_cfp_options(std::span<const std::string> arguments) {
  CfpCommand command;
  CfpParameters& parameters = command.parameters;
  const auto positive = [](double value) { return value > 0.0; };
  std::string reynolds[2];
  double origin[2] = {};
  bool pest_option = false; // an option of --pest given
  // The functions in this table write through references into `command` and the locals above, so
  // the table must not be used after this function returns.
  const Option accepted[] = {
      {"--diameter", 1, "a length above 0", real(parameters.diameter, positive)},
      {"--tortuosity", 1, "a number of 1 or more",
       real(parameters.tortuosity, [](double value) { return value >= 1.0; })},
      {"--roughness", 1, "a length, or below 0 a share of the diameter, not 0",
       real(parameters.roughness, [](double value) { return value != 0.0; })},
      {"--temperature", 1, "degrees Celsius",
       real(parameters.temperature, [](double) { return true; })},
      {"--exchange", 1, "a number of 0 or more",
       real(parameters.exchange_coefficient, [](double value) { return value >= 0.0; })},
      {"--reynolds", 2, "two Reynolds numbers above 0, LOWER and UPPER",
       [&](int index, std::string_view text) {
         // Checks each of the two values alone; they can be compared only when both have been
         // read, which happens after the whole line.
         return real(reynolds[index], positive)(index, text);
       }},
      {"--fixed-head", 1,
       "NODE=HEAD, ROW,COLUMN,PLANE=HEAD, NAME=HEAD or XY:X,Y,PLANE=HEAD, e.g. 12=85.5 or "
       "4,7,2=85.5",
       [&](int, std::string_view text) { return take_fixed_head(parameters, text); }},
      {"--recharge", 1,
       "NODE=SHARE, ROW,COLUMN,PLANE=SHARE, NAME=SHARE or XY:X,Y,PLANE=SHARE, a share from 0 "
       "to 1",
       [&](int, std::string_view text) { return take_recharge(parameters, text); }},
      {"--output-node", 1, "a node: NODE, ROW,COLUMN,PLANE, NAME or XY:X,Y,PLANE",
       [&](int, std::string_view text) -> std::optional<std::string> {
         NodeReference node{"--output-node", std::string(text)};
         if (!parse_node_reference(text, node)) {
           return not_expected();
         }
         parameters.output_nodes.push_back(node);
         return std::nullopt;
       }},
      {"--output-tube", 1, "a tube number",
       [&](int, std::string_view text) -> std::optional<std::string> {
         std::int32_t tube = 0;
         // Any status but ok is refused, and so are 0 and negative numbers.
         if (parse_integer(text, tube) != NumberStatus::ok || tube < 1) {
           return not_expected();
         }
         parameters.output_tubes.push_back(tube);
         return std::nullopt;
       }},
      {"--add-to-name-file", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.add_to_name_file = true;
         return std::nullopt;
       }},
      {"--model", 1, "the model's name file or DIS file",
       [&](int, std::string_view path) -> std::optional<std::string> {
         command.sources.model = path;
         return std::nullopt;
       }},
      {"--nodes", 1, "the node list that tubnet-input read",
       [&](int, std::string_view path) -> std::optional<std::string> {
         command.sources.node_list = path;
         return std::nullopt;
       }},
      {"--traces", 1, "a file of lines: GeoJSON, a list of vertices or WKT",
       [&](int, std::string_view path) -> std::optional<std::string> {
         command.sources.traces.emplace_back(path);
         return std::nullopt;
       }},
      {"--pest", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.pest = true;
         return std::nullopt;
       }},
      {"--observed", 1, "a file of measurements",
       [&](int, std::string_view path) -> std::optional<std::string> {
         command.pest_request.observed.emplace_back(path);
         pest_option = true;
         return std::nullopt;
       }},
      {"--start", 1, "the date at which the model's run starts, such as 2024-05-01T06:00",
       [&](int, std::string_view date) -> std::optional<std::string> {
         command.pest_request.start = std::string(date);
         pest_option = true;
         return std::nullopt;
       }},
      {"--pest-groups", 1, "groups of lines A[,B...]",
       [&](int, std::string_view text) -> std::optional<std::string> {
         // For "A,B", start 0 finds the comma at 1 and stores A; start 2 finds none, so comma
         // becomes the size 3, B is stored and start 4 ends the loop. The <= lets "A," come round
         // once more with start 2, where the empty group is refused.
         for (std::size_t start = 0; start <= text.size();) {
           const std::size_t comma = std::min(text.find(',', start), text.size());
           if (comma == start) {
             return not_expected();
           }
           command.pest_request.groups.emplace_back(text.substr(start, comma - start));
           pest_option = true;
           start = comma + 1;
         }
         return std::nullopt;
       }},
      {"--weight", 1, "SERIES=WEIGHT, a weight above 0, e.g. \"discharge 14=2\"",
       [&](int, std::string_view text) -> std::optional<std::string> {
         // Splits at the last '=', so a series name may itself contain one: "a=b=2" gives the
         // series "a=b" the weight 2. An '=' in first place would leave the name empty and is
         // refused.
         const std::size_t equals = text.rfind('=');
         double weight = 0.0;
         if (equals == std::string_view::npos || equals == 0 ||
             !parse_real_text(text.substr(equals + 1), weight) || !(weight > 0.0)) {
           return not_expected();
         }
         // A series given again takes the later weight.
         command.pest_request.weights[std::string(text.substr(0, equals))] = weight;
         pest_option = true;
         return std::nullopt;
       }},
      {"--pest-bounds", 2, "two factors of the starting value, LOWER below 1 and UPPER above",
       [&](int index, std::string_view text) -> std::optional<std::string> {
         double factor = 0.0;
         // The lower factor must lie between 0 and 1 and the upper above 1, with 1 itself refused
         // for both. So the lower is below the upper without comparing them, as in 0.1 and 10.
         if (!parse_real_text(text, factor) ||
             (index == 0 ? !(factor > 0.0 && factor < 1.0) : !(factor > 1.0))) {
           return not_expected();
         }
         (index == 0 ? command.pest_request.lower_factor : command.pest_request.upper_factor) =
             factor;
         pest_option = true;
         return std::nullopt;
       }},
      {"--pest-roughness", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.pest_request.roughness = true;
         pest_option = true;
         return std::nullopt;
       }},
      {"--pest-exchange", 0, "",
       [&](int, std::string_view) -> std::optional<std::string> {
         command.pest_request.exchange = true;
         pest_option = true;
         return std::nullopt;
       }},
      {"--modflow", 1, "the model's program",
       [&](int, std::string_view program) -> std::optional<std::string> {
         command.pest_request.modflow = program;
         pest_option = true;
         return std::nullopt;
       }},
      {"--parameters", 1, "the file of parameter values that PEST wrote (NAME.par)",
       [&](int, std::string_view path) -> std::optional<std::string> {
         command.parameter_file = path;
         return std::nullopt;
       }},
      {"--origin", 2, "two numbers, X and Y",
       [&](int index, std::string_view value) -> std::optional<std::string> {
         // Calls parse_double directly, so the '+' rule of parse_real_text does not apply to
         // coordinates.
         if (!parse_double(value, origin[index])) {
           return not_expected();
         }
         // Set after each value: for "--origin 100 200" the pair is first (100, 0), then (100,
         // 200). If the second is missing, the reader reports a bad usage.
         command.sources.origin = std::pair(origin[0], origin[1]);
         return std::nullopt;
       }},
  };
  // Lives across the calls of the function below, so that a second folder is noticed. Without a
  // folder argument, command.folder keeps its default ".".
  bool folder_given = false;
  command.line = read_command_line(arguments, accepted, [&](const std::string& argument) {
    return take_folder_argument(argument, INPUT_FILE_NAME, command.folder, folder_given);
  });
  // This and `running` are fixed before the checks below change the request. The model checks
  // therefore still apply after a PEST problem, and their message replaces it: --pest with
  // --traces, but without --observed or --model, ends with the message about --traces.
  const bool no_model =
      command.line.request == CommandLine::Request::run && command.sources.model.empty();
  const bool running = command.line.request == CommandLine::Request::run;
  const PestRequest& pest = command.pest_request;
  // At most one of these three problems is set. --parameters does not set pest_option, so it is
  // accepted without --pest and refused only together with it.
  if (running && command.pest && pest.observed.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--pest needs --observed, the measurements to calibrate against"};
  } else if (running && !command.pest && pest_option) {
    command.line = {CommandLine::Request::bad_usage,
                    "--observed, --start, --pest-groups, --pest-roughness, --pest-exchange, "
                    "--weight, --pest-bounds and --modflow need --pest"};
  } else if (running && command.pest && !command.parameter_file.empty()) {
    command.line = {CommandLine::Request::bad_usage,
                    "--parameters takes what a calibration found; give it without --pest"};
  }
  // --add-to-name-file may take the model from the record of the sources,
  // which only the run reads.
  if (no_model && (!command.sources.traces.empty() || !command.sources.node_list.empty())) {
    // When both kinds of source were given, the message names --traces.
    command.line = {CommandLine::Request::bad_usage,
                    std::string(command.sources.traces.empty() ? "--nodes" : "--traces") +
                        " needs --model: the nodes are placed in the model's grid"};
  } else if (no_model && command.sources.origin) {
    command.line = {CommandLine::Request::bad_usage, "--origin needs --model"};
  }
  // Looks at the request as it now stands, so a problem found above is kept. A first Reynolds
  // number implies a second here, because the reader refuses --reynolds with one value.
  if (command.line.request == CommandLine::Request::run && !reynolds[0].empty()) {
    double lower = 0.0;
    double upper = 0.0;
    // Both texts passed this same function when they were taken, so its result needs no test here.
    parse_real_text(reynolds[0], lower);
    parse_real_text(reynolds[1], upper);
    // Compared as numbers, because as text "900" would sort after "2000". Equal values are refused
    // too.
    if (lower >= upper) {
      command.line = {CommandLine::Request::bad_usage, "--reynolds " + reynolds[0] + " " +
                                                           reynolds[1] +
                                                           ": the lower must be below the upper"};
    }
    // Both limits are set together, and only when --reynolds was given; otherwise the parameters
    // keep their initial values.
    parameters.lower_critical_reynolds = reynolds[0];
    parameters.upper_critical_reynolds = reynolds[1];
  }
  return command;
}

} // namespace tubnet
