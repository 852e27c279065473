#include "results/cfp_results.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "text/background_line_source.h"
#include "text/failure.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// Tube rows are written (I4, I4, I4, '   LAMI. ', 5F15.5): the columns
// where each field starts, and the widths.
constexpr std::size_t TUBE_NUMBER_WIDTH = 4;
constexpr std::size_t REGIME_COLUMN = 12;
constexpr std::string_view LAMINAR_FIELD = "   LAMI. ";
constexpr std::string_view TURBULENT_FIELD = "   TURB. ";
constexpr std::size_t VALUE_COLUMN = REGIME_COLUMN + LAMINAR_FIELD.size();
constexpr std::size_t VALUE_WIDTH = 15;
constexpr std::size_t FLOW_FIELD = 0;
constexpr std::size_t REYNOLDS_FIELD = 3;
// Node numbers are written I5: from 100000 on they print as stars.
constexpr std::int32_t FIRST_HIDDEN_NODE = 100000;
constexpr std::int32_t FIRST_HIDDEN_TUBE = 10000;

// A field that the model filled with stars: its number did not fit.
bool is_stars(std::string_view text) {
  return !text.empty() && text.find_first_not_of('*') == std::string_view::npos;
}

// The field of `width` characters from `start`; empty beyond the line.
std::string_view field_at(std::string_view line, std::size_t start, std::size_t width) {
  return start < line.size() ? trimmed(line.substr(start, width)) : std::string_view();
}

bool parse_number(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  return parse_double(text, value);
}

// The value of a number of the listing, or none for the stars of one that
// did not fit; false for a text that is neither.
bool parse_listed(ListedNumber& number) {
  const std::string_view text = number.text;
  if (is_stars(text)) {
    number.value.reset();
    return true;
  }
  double value = 0.0;
  if (!parse_number(text, value)) {
    return false;
  }
  number.value = value;
  return true;
}

bool parse_count(std::string_view text, std::int32_t& value) {
  return parse_integer(text, value) == NumberStatus::ok;
}

// The number of a row, `expected`: as printed, or as stars where it is too
// large for its field.
bool is_numbered(std::string_view text, std::int32_t expected, std::int32_t first_hidden) {
  std::int32_t number = 0;
  return parse_count(text, number) ? number == expected
                                   : is_stars(text) && expected >= first_hidden;
}

// The text after "=" up to the next blank, for each "=" on the line.
std::vector<std::string_view> values_after_equals(std::string_view line) {
  std::vector<std::string_view> values;
  for (std::size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
    std::string_view rest = line.substr(at + 1);
    if (const std::string_view value = take_word(rest); !value.empty()) {
      values.push_back(value);
    }
  }
  return values;
}

// Whether a line that begins with `letter` may be one the reader looks for
// between the blocks.
bool begins_sought_line(char letter) {
  switch (letter) {
  case 'B': // BUDGET OF THE PIPE SYSTEM
  case 'C': // CFPM1 RESULTS
  case 'M': // MODEL LENGTH UNIT, MODEL TIME UNIT
  case 'N': // NBR-ARRAY, NODE ELEVATIONS
  case 'P': // PERCENT ERROR, PERCENT DISCREPANCY
  case 'T': // TIME SUMMARY
  case 'V': // VOLUMETRIC BUDGET
    return true;
  default:
    return false;
  }
}

// The headings whose line names a step, and the rest of such a line from the
// heading's last word on, where the words that name the step begin.
constexpr std::string_view TIME_SUMMARY_HEADING = "TIME SUMMARY AT END OF TIME STEP";
constexpr std::string_view PIPE_BUDGET_HEADING = "BUDGET OF THE PIPE SYSTEM OF TIMESTEP";
constexpr std::string_view MODEL_BUDGET_HEADING = "VOLUMETRIC BUDGET FOR ENTIRE MODEL";

std::string_view from_last_word_of(std::string_view heading, std::string_view line) {
  return line.substr(heading.rfind(' ') + 1);
}

// "2/3": stress period 2, time step 3.
std::string step_text(const ModelStep& step) {
  return std::to_string(step.first) + "/" + std::to_string(step.second);
}

class ResultsReader {
public:
  ResultsReader(const std::string& name, ByteSource& source, const std::optional<ModelStep>& step,
                const std::vector<std::int32_t>& head_nodes)
      : m_name(name), m_lines(source, name), m_wanted(step) {
    m_series.head_nodes = head_nodes;
  }

  CfpResults read();

private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_name, m_lines.line_number(), problem);
  }
  // A row that is not the one expected next, with what the line holds.
  [[noreturn]] void fail_order(const char* rows, std::int32_t expected,
                               std::string_view line) const {
    fail(std::string("the ") + rows +
         " rows of the result block are not numbered 1, 2, 3 ...: " + rows + " " +
         std::to_string(expected) + " expected, the line holds " + quote_text(trimmed(line)));
  }
  [[noreturn]] void fail_node_row(std::int32_t node, std::int64_t line = 0) const {
    throw Failure(m_name, line > 0 ? line : m_lines.line_number(),
                  "the row of node " + std::to_string(node) +
                      " holds no conduit head, matrix head and exchange");
  }
  [[noreturn]] void fail_tube_row(std::int32_t tube, std::int64_t line) const {
    throw Failure(m_name, line,
                  "the row of tube " + std::to_string(tube) +
                      " holds no nodes, regime (LAMI. or TURB.), flow and Reynolds number");
  }
  [[noreturn]] void fail_cut(const CfpResults& block) const {
    fail("the file ends within the result block of stress period/time step " +
         step_text(block.step));
  }
  // The next line of `block`, whose tables end with a blank line: the file
  // ends within the block where there is none.
  std::string_view next_in_block(const CfpResults& block) {
    std::string_view line;
    if (!next(line)) {
      fail_cut(block);
    }
    return line;
  }
  // Reads the numbers of a block whose rows hold their texts.
  void read_numbers(CfpResults& block) const;
  // The next line; false at the end of the file, and at a last line without
  // a line end: the file is cut short within it, and a value on it may be
  // cut too.
  bool next(std::string_view& line) {
    if (!m_lines.next_line(line)) {
      return false;
    }
    if (m_series.steps.empty()) {
      refuse_binary(line);
    }
    return !m_lines.ended_within_line();
  }
  // A listing is text; a zero byte is the mark of a binary file, such as the
  // model's heads or budget file, which holds some in its first record. Once
  // a result block is read, the file is a listing.
  void refuse_binary(std::string_view line) const;
  // Reads the block that begins after its first line; keeps it in `block`.
  void read_block(CfpResults& block);
  void read_node_rows(CfpResults& block, bool last_column_fixed_flow);
  void read_node_row(CfpResults& block, std::string_view line, bool last_column_fixed_flow);
  void read_tube_rows(CfpResults& block);
  void read_tube_row(CfpResults& block, std::string_view line);
  // Takes the step just read into the series; checks it against the first.
  void add_to_series(const CfpResults& block, std::int64_t line_number);
  // Reads the time summary after its first line; its total time goes to the
  // series step it names.
  void read_time_summary(std::string_view first_line, const std::string& time_unit);
  void read_echo_neighbours();
  void read_echo_elevations();
  // The step of a line such as "... AT END OF TIME STEP 3 IN STRESS PERIOD 2".
  std::optional<ModelStep> step_of_budget(std::string_view line, std::string_view time_step_word,
                                          std::string_view period_word) const;

  std::string m_name;
  BackgroundLineSource m_lines;
  std::optional<ModelStep> m_wanted;
  ResultSeries m_series;
  std::size_t m_node_count = 0; // of the first block
  std::size_t m_tube_count = 0;
  NetworkEcho m_echo;
  bool m_neighbours_read = false;
  bool m_elevations_read = false;
};

void ResultsReader::refuse_binary(std::string_view line) const {
  if (line.find('\0') != std::string_view::npos) {
    throw Failure(m_name + ": a binary file (it holds zero bytes), not the model's listing: give "
                           "the file of the LIST line of the model's name file");
  }
}

std::optional<ModelStep> ResultsReader::step_of_budget(std::string_view line,
                                                       std::string_view time_step_word,
                                                       std::string_view period_word) const {
  std::optional<std::int32_t> time_step;
  std::optional<std::int32_t> period;
  std::string_view rest = line;
  for (std::string_view word = take_word(rest), after = take_word(rest); !after.empty();
       word = after, after = take_word(rest)) {
    std::int32_t value = 0;
    if (word == time_step_word && parse_count(after, value)) {
      time_step = value;
    } else if (word == period_word && parse_count(after, value)) {
      period = value;
    }
  }
  if (!time_step || !period) {
    return std::nullopt;
  }
  return ModelStep{*period, *time_step};
}

void ResultsReader::read_node_row(CfpResults& block, std::string_view line,
                                  bool last_column_fixed_flow) {
  // Only the first words and the last are wanted of a long row.
  std::string_view rest = line;
  const auto node = static_cast<std::int32_t>(block.nodes.size()) + 1;
  if (!is_numbered(take_word(rest), node, FIRST_HIDDEN_NODE)) {
    fail_order("node", node, line);
  }
  // Node, conduit head, FIX for a fixed head (right after a head that fills
  // its field), matrix head, exchange, ...; the flow through a fixed head last.
  NodeResult& result = block.nodes.emplace_back();
  std::string_view head = take_word(rest);
  std::string_view matrix = take_word(rest);
  if (head.size() > 3 && head.ends_with("FIX")) {
    head.remove_suffix(3);
    result.fixed = true;
  } else if (matrix == "FIX") {
    result.fixed = true;
    matrix = take_word(rest);
  }
  const std::string_view exchange = take_word(rest);
  if (exchange.empty() || (result.fixed && last_column_fixed_flow && take_word(rest).empty())) {
    fail_node_row(node);
  }
  // The numbers are read once the block is kept (read_numbers).
  result.head.text = head;
  result.matrix_head.text = matrix;
  result.exchange.text = exchange;
  if (result.fixed && last_column_fixed_flow) {
    result.fixed_flow.emplace().text = last_word(line);
  }
  result.line = m_lines.line_number();
}

void ResultsReader::read_numbers(CfpResults& block) const {
  for (std::size_t i = 0; i < block.nodes.size(); ++i) {
    NodeResult& node = block.nodes[i];
    if (!parse_listed(node.head) || !parse_listed(node.matrix_head) ||
        !parse_listed(node.exchange) || (node.fixed_flow && !parse_listed(*node.fixed_flow))) {
      fail_node_row(static_cast<std::int32_t>(i + 1), node.line);
    }
  }
  for (std::size_t i = 0; i < block.tubes.size(); ++i) {
    TubeResult& tube = block.tubes[i];
    if (!parse_listed(tube.flow) || !parse_listed(tube.reynolds)) {
      fail_tube_row(static_cast<std::int32_t>(i + 1), tube.line);
    }
  }
}

void ResultsReader::read_node_rows(CfpResults& block, bool last_column_fixed_flow) {
  for (std::string_view line = next_in_block(block); !is_blank_line(line);
       line = next_in_block(block)) {
    read_node_row(block, line, last_column_fixed_flow);
  }
}

void ResultsReader::read_tube_row(CfpResults& block, std::string_view line) {
  const auto tube = static_cast<std::int32_t>(block.tubes.size()) + 1;
  if (!is_numbered(field_at(line, 0, TUBE_NUMBER_WIDTH), tube, FIRST_HIDDEN_TUBE)) {
    fail_order("tube", tube, line);
  }
  TubeResult& result = block.tubes.emplace_back();
  const std::string_view regime = REGIME_COLUMN < line.size()
                                      ? line.substr(REGIME_COLUMN, LAMINAR_FIELD.size())
                                      : std::string_view();
  // The two nodes: 0 for one too large for its field.
  const auto end_node = [&](std::size_t column, std::int32_t& node) {
    const std::string_view text = field_at(line, column, TUBE_NUMBER_WIDTH);
    return parse_count(text, node) || is_stars(text);
  };
  // The numbers are read once the block is kept (read_numbers).
  const auto value = [&](std::size_t field, ListedNumber& number) {
    number.text = field_at(line, VALUE_COLUMN + field * VALUE_WIDTH, VALUE_WIDTH);
    return !number.text.empty();
  };
  if (!end_node(TUBE_NUMBER_WIDTH, result.begin) || !end_node(2 * TUBE_NUMBER_WIDTH, result.end) ||
      (regime != LAMINAR_FIELD && regime != TURBULENT_FIELD) || !value(FLOW_FIELD, result.flow) ||
      !value(REYNOLDS_FIELD, result.reynolds)) {
    fail_tube_row(tube, m_lines.line_number());
  }
  result.turbulent = regime == TURBULENT_FIELD;
  result.line = m_lines.line_number();
}

void ResultsReader::read_tube_rows(CfpResults& block) {
  // The model warns of a tube without flow on a line of its own, right
  // before the tube's row.
  bool no_flow = false;
  for (std::string_view line = next_in_block(block); !is_blank_line(line);
       line = next_in_block(block)) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos && line[first] == 'W' &&
        line.find("ACTIVE BUT NO FLOW") != std::string_view::npos) {
      no_flow = true;
      continue;
    }
    read_tube_row(block, line);
    block.tubes.back().no_flow = no_flow;
    no_flow = false;
  }
}

void ResultsReader::read_block(CfpResults& block) {
  // The stress period and time step follow the heading within a few lines.
  std::string_view line;
  std::optional<ModelStep> step;
  for (int i = 0; i < 8 && !step; ++i) {
    if (!next(line)) {
      fail("the file ends within a result block, before its stress period and time step");
    }
    const std::size_t at = line.find("STRESS PERIOD/TIME STEP");
    if (at == std::string_view::npos) {
      continue;
    }
    std::string_view rest = line.substr(at + 23);
    ModelStep found;
    if (!parse_count(take_word(rest), found.first) || !parse_count(take_word(rest), found.second)) {
      fail("the result block names no stress period and time step");
    }
    step = found;
  }
  if (!step) {
    fail("the result block names no stress period and time step");
  }
  block.step = *step;
  bool nodes_read = false;
  for (;;) {
    line = next_in_block(block);
    std::string_view rest = line;
    const std::string_view word = take_word(rest);
    if (word == "NODE#") {
      read_node_rows(block, last_word(line) == "QFIX");
      nodes_read = true;
    } else if (nodes_read && word == "TUBE" && take_word(rest) == "B" && take_word(rest) == "E") {
      read_tube_rows(block);
      return;
    } else if (line.find("CFPM1 RESULTS") != std::string_view::npos) {
      fail_cut(block); // the next block began before this one was complete
    }
  }
}

void ResultsReader::add_to_series(const CfpResults& block, std::int64_t line_number) {
  if (m_series.steps.empty()) {
    m_node_count = block.nodes.size();
    m_tube_count = block.tubes.size();
    for (const std::int32_t node : m_series.head_nodes) {
      if (static_cast<std::size_t>(node) > m_node_count) {
        throw Failure(m_name, line_number,
                      "the result block holds " +
                          counted(static_cast<std::int64_t>(m_node_count), "node") + ", no node " +
                          std::to_string(node));
      }
    }
  } else if (block.nodes.size() != m_node_count || block.tubes.size() != m_tube_count) {
    throw Failure(m_name, line_number,
                  "the result block of stress period/time step " + step_text(block.step) +
                      " holds " + counted(static_cast<std::int64_t>(block.nodes.size()), "node") +
                      " and " + counted(static_cast<std::int64_t>(block.tubes.size()), "tube") +
                      ", the first block " + std::to_string(m_node_count) + " and " +
                      std::to_string(m_tube_count) +
                      ": the listing holds runs of different networks");
  }
  // The numbers the series takes, checked as the block kept will be.
  const auto checked = [&](std::size_t index, const ListedNumber& number) {
    double value = 0.0;
    if (!is_stars(number.text) && !parse_number(number.text, value)) {
      fail_node_row(static_cast<std::int32_t>(index + 1), block.nodes[index].line);
    }
    return number.text;
  };
  SeriesStep step;
  step.step = block.step;
  for (std::size_t i = 0; i < block.nodes.size(); ++i) {
    const NodeResult& node = block.nodes[i];
    if (node.fixed && node.fixed_flow) {
      step.fixed_flows.emplace_back(static_cast<std::int32_t>(i + 1), checked(i, *node.fixed_flow));
    }
  }
  for (const std::int32_t node : m_series.head_nodes) {
    const auto index = static_cast<std::size_t>(node - 1);
    step.heads.push_back(checked(index, block.nodes[index].head));
  }
  m_series.steps.push_back(std::move(step));
}

void ResultsReader::read_time_summary(std::string_view first_line, const std::string& time_unit) {
  const std::optional<ModelStep> step =
      step_of_budget(from_last_word_of(TIME_SUMMARY_HEADING, first_line), "STEP", "PERIOD");
  // A heading of the time units (SECONDS MINUTES HOURS DAYS YEARS), a rule,
  // then rows of a name and a value in each unit.
  std::string_view line;
  if (!next(line)) {
    return;
  }
  const std::vector<std::string_view> units = split_words(line);
  const auto column = std::find(units.begin(), units.end(), time_unit);
  m_series.time_unit_found = m_series.time_unit_found || column != units.end();
  while (next(line) && !is_blank_line(line)) {
    std::string_view rest = line;
    if (take_word(rest) != "TOTAL" || take_word(rest) != "TIME") {
      continue;
    }
    if (!step || column == units.end()) {
      return;
    }
    std::string_view value;
    for (auto unit = units.begin(); unit <= column; ++unit) {
      value = take_word(rest);
    }
    if (value.empty()) {
      return;
    }
    // The summary follows its step's block; a step without a block of CFP
    // is not in the series.
    if (!m_series.steps.empty() && m_series.steps.back().step == *step) {
      m_series.steps.back().total_time = value;
    }
    return;
  }
}

void ResultsReader::read_echo_neighbours() {
  m_neighbours_read = true;
  std::string_view line;
  // The heading "NO_N,  MC,  MR,  ML, NB1, ...", then a row a node.
  if (!next(line) || line.find("NO_N") == std::string_view::npos) {
    return;
  }
  while (next(line) && !is_blank_line(line)) {
    const std::vector<std::string_view> words = split_words(line);
    std::array<std::int32_t, 16> row;
    row.fill(-1);
    for (std::size_t i = 0; i < row.size() && i < words.size(); ++i) {
      parse_count(words[i], row[i]);
    }
    m_echo.nodes.push_back(row);
  }
}

void ResultsReader::read_echo_elevations() {
  m_elevations_read = true;
  std::string_view line;
  while (next(line) && !is_blank_line(line)) {
    const std::vector<std::string_view> words = split_words(line);
    double elevation = std::numeric_limits<double>::quiet_NaN();
    if (words.size() >= 2) {
      parse_number(words[1], elevation);
    }
    m_echo.elevations.push_back(elevation);
  }
}

CfpResults ResultsReader::read() {
  CfpResults kept;
  bool found = false;
  std::string length_unit;
  std::string time_unit;
  // The budgets of the block kept come after it: first the heading that
  // names its step, then the line with the percentages.
  enum class Budget { none, conduits, model } awaited = Budget::none;
  // The block being read; a block kept trades places with it, so that the
  // next is read into the room of the one kept before.
  CfpResults block;
  std::string_view line;
  while (next(line)) {
    // Every line looked for begins with one of these letters: the rest, most
    // of a long listing, is passed over at a glance.
    const std::size_t first = skip_spaces(line, 0);
    if (first == line.size() || !begins_sought_line(line[first])) {
      continue;
    }
    // The echo's headings are compared whole, so on the lines of their
    // letter only: a listing without an echo has many lines to pass.
    const std::string_view text = line.substr(first);
    if (text.starts_with("CFPM1 RESULTS")) {
      const std::int64_t block_line = m_lines.line_number();
      block.nodes.clear();
      block.tubes.clear();
      block.model_discrepancy.reset();
      block.conduit_discrepancy.reset();
      read_block(block);
      add_to_series(block, block_line);
      if (!m_wanted || block.step == *m_wanted) {
        std::swap(kept, block);
        found = true;
      }
      awaited = Budget::none;
    } else if (text.front() == 'N' && !m_neighbours_read && trimmed(text) == "NBR-ARRAY") {
      read_echo_neighbours();
    } else if (text.front() == 'N' && !m_elevations_read && trimmed(text) == "NODE ELEVATIONS:") {
      read_echo_elevations();
    } else if (text.starts_with("MODEL LENGTH UNIT IS")) {
      length_unit = last_word(text);
    } else if (text.starts_with("MODEL TIME UNIT IS")) {
      time_unit = last_word(text);
    } else if (text.starts_with(TIME_SUMMARY_HEADING)) {
      read_time_summary(text, time_unit);
    } else if (found && text.starts_with(PIPE_BUDGET_HEADING)) {
      awaited = step_of_budget(from_last_word_of(PIPE_BUDGET_HEADING, text), "TIMESTEP",
                               "PERIOD") == kept.step
                    ? Budget::conduits
                    : Budget::none;
    } else if (found && text.starts_with(MODEL_BUDGET_HEADING)) {
      awaited = step_of_budget(from_last_word_of(MODEL_BUDGET_HEADING, text), "STEP", "PERIOD") ==
                        kept.step
                    ? Budget::model
                    : Budget::none;
    } else if (awaited == Budget::conduits && text.starts_with("PERCENT ERROR")) {
      // Cumulative, then this time step.
      const std::vector<std::string_view> values = values_after_equals(text);
      if (!values.empty()) {
        kept.conduit_discrepancy = std::string(values.back());
      }
      awaited = Budget::none;
    } else if (awaited == Budget::model && text.starts_with("PERCENT DISCREPANCY")) {
      const std::vector<std::string_view> values = values_after_equals(text);
      if (!values.empty()) {
        kept.model_discrepancy = std::string(values.back());
      }
      awaited = Budget::none;
    }
  }
  if (m_series.steps.empty()) {
    throw Failure(m_name + ": no result block of the conduit-flow process (CFPM1 RESULTS): the "
                           "model stopped before its first time step, or CFP was not active");
  }
  if (!found) {
    std::string held;
    const std::vector<SeriesStep>& steps = m_series.steps;
    for (std::size_t i = 0; i < steps.size() && i < 20; ++i) {
      if (i > 0) {
        held += ", ";
      }
      held += step_text(steps[i].step);
    }
    if (steps.size() > 20) {
      held += " and " + std::to_string(steps.size() - 20) + " more";
    }
    throw Failure(m_name + ": no result block of stress period " + std::to_string(m_wanted->first) +
                  ", time step " + std::to_string(m_wanted->second) +
                  "; the listing holds stress period/time step " + held);
  }
  read_numbers(kept);
  kept.listing = m_name;
  kept.length_unit = length_unit;
  kept.time_unit = time_unit;
  kept.series = std::move(m_series);
  kept.echo = std::move(m_echo);
  if (m_lines.ended_within_line()) {
    kept.cut_line = m_lines.line_number();
  }
  return kept;
}

} // namespace

CfpResults read_cfp_results(const std::string& name, ByteSource& source,
                            const std::optional<ModelStep>& step,
                            const std::vector<std::int32_t>& head_nodes) {
  return ResultsReader(name, source, step, head_nodes).read();
}

} // namespace tubnet
