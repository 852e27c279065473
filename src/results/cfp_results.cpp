#include "results/cfp_results.h"

#include <charconv>
#include <string_view>
#include <system_error>

#include "text/failure.h"
#include "text/line_source.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) {
      ++pos;
    }
    if (pos == line.size()) {
      return words;
    }
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t' && line[pos] != '\r') {
      ++pos;
    }
    words.push_back(line.substr(start, pos - start));
  }
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool parse_number(std::string_view text, double& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  return parse_double(text, value);
}

bool parse_count(std::string_view text, std::int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// The text after "=" up to the next blank, for each "=" on the line.
std::vector<std::string_view> values_after_equals(std::string_view line) {
  std::vector<std::string_view> values;
  for (std::size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
    const std::vector<std::string_view> words = words_of(line.substr(at + 1));
    if (!words.empty()) {
      values.push_back(words.front());
    }
  }
  return values;
}

// "2/3": stress period 2, time step 3.
std::string step_text(const ModelStep& step) {
  return std::to_string(step.first) + "/" + std::to_string(step.second);
}

class ResultsReader {
public:
  ResultsReader(const std::string& name, ByteSource& source, const std::optional<ModelStep>& step)
      : m_name(name), m_lines(source), m_wanted(step) {}

  CfpResults read();

private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_name + ", line " + std::to_string(m_lines.line_number()) + ": " + problem);
  }
  bool next(std::string_view& line) { return m_lines.next_line(line); }
  // Reads the block that begins after its first line; keeps it in `block`.
  void read_block(CfpResults& block);
  void read_node_rows(CfpResults& block);
  void read_tube_rows(CfpResults& block);
  // The last word of a line such as "... AT END OF TIME STEP 3 IN STRESS PERIOD 2".
  std::optional<ModelStep> step_of_budget(std::string_view line, std::string_view time_step_word,
                                          std::string_view period_word) const;

  std::string m_name;
  LineSource m_lines;
  std::optional<ModelStep> m_wanted;
};

std::optional<ModelStep> ResultsReader::step_of_budget(std::string_view line,
                                                       std::string_view time_step_word,
                                                       std::string_view period_word) const {
  const std::vector<std::string_view> words = words_of(line);
  std::optional<std::int32_t> time_step;
  std::optional<std::int32_t> period;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    std::int32_t value = 0;
    if (words[i] == time_step_word && parse_count(words[i + 1], value)) {
      time_step = value;
    } else if (words[i] == period_word && parse_count(words[i + 1], value)) {
      period = value;
    }
  }
  if (!time_step || !period) {
    return std::nullopt;
  }
  return ModelStep{*period, *time_step};
}

void ResultsReader::read_node_rows(CfpResults& block) {
  std::string_view line;
  while (next(line) && !is_blank(line)) {
    const std::vector<std::string_view> words = words_of(line);
    std::int32_t node = 0;
    if (words.empty() || !parse_count(words[0], node) ||
        node != static_cast<std::int32_t>(block.nodes.size()) + 1) {
      fail("the node rows of the result block are not numbered 1, 2, 3 ... (node " +
           std::to_string(block.nodes.size() + 1) + " expected)");
    }
    NodeResult result;
    // Node, conduit head, FIX for a fixed head, matrix head, exchange, ...
    const bool fixed = words.size() > 2 && words[2] == "FIX";
    const std::size_t matrix = fixed ? 3 : 2;
    if (words.size() < matrix + 2 || !parse_number(words[1], result.head) ||
        !parse_number(words[matrix], result.matrix_head) ||
        !parse_number(words[matrix + 1], result.exchange)) {
      fail("the row of node " + std::to_string(node) +
           " holds no conduit head, matrix head and exchange");
    }
    result.fixed = fixed;
    result.head_text = words[1];
    result.matrix_head_text = words[matrix];
    result.exchange_text = words[matrix + 1];
    block.nodes.push_back(std::move(result));
  }
}

void ResultsReader::read_tube_rows(CfpResults& block) {
  std::string_view line;
  while (next(line) && !is_blank(line)) {
    const std::vector<std::string_view> words = words_of(line);
    std::int32_t tube = 0;
    if (words.empty() || !parse_count(words[0], tube) ||
        tube != static_cast<std::int32_t>(block.tubes.size()) + 1) {
      fail("the tube rows of the result block are not numbered 1, 2, 3 ... (tube " +
           std::to_string(block.tubes.size() + 1) + " expected)");
    }
    TubeResult result;
    // Tube, B, E, regime, flow, diameter, length, Reynolds number, residence time.
    if (words.size() < 8 || !parse_count(words[1], result.begin) ||
        !parse_count(words[2], result.end) || (words[3] != "LAMI." && words[3] != "TURB.") ||
        !parse_number(words[4], result.flow) || !parse_number(words[7], result.reynolds)) {
      fail("the row of tube " + std::to_string(tube) +
           " holds no nodes, regime (LAMI. or TURB.), flow and Reynolds number");
    }
    result.turbulent = words[3] == "TURB.";
    result.flow_text = words[4];
    result.reynolds_text = words[7];
    block.tubes.push_back(std::move(result));
  }
}

void ResultsReader::read_block(CfpResults& block) {
  // The stress period and time step follow the heading within a few lines.
  std::string_view line;
  std::optional<ModelStep> step;
  for (int i = 0; i < 8 && !step && next(line); ++i) {
    const std::size_t at = line.find("STRESS PERIOD/TIME STEP");
    if (at == std::string_view::npos) {
      continue;
    }
    const std::vector<std::string_view> words = words_of(line.substr(at + 23));
    ModelStep found;
    if (words.size() < 2 || !parse_count(words[0], found.first) ||
        !parse_count(words[1], found.second)) {
      fail("the result block names no stress period and time step");
    }
    step = found;
  }
  if (!step) {
    fail("the result block names no stress period and time step");
  }
  block.step = *step;
  bool nodes_read = false;
  while (next(line)) {
    const std::vector<std::string_view> words = words_of(line);
    if (!words.empty() && words[0] == "NODE#") {
      read_node_rows(block);
      nodes_read = true;
    } else if (nodes_read && words.size() >= 3 && words[0] == "TUBE" && words[1] == "B" &&
               words[2] == "E") {
      read_tube_rows(block);
      return;
    } else if (line.find("CFPM1 RESULTS") != std::string_view::npos) {
      break; // the next block began before this one was complete
    }
  }
  fail("the file ends within the result block of stress period/time step " + step_text(*step));
}

CfpResults ResultsReader::read() {
  CfpResults kept;
  bool found = false;
  std::string length_unit;
  std::string time_unit;
  std::vector<ModelStep> steps;
  // The budgets of the block kept come after it: first the heading that
  // names its step, then the line with the percentages.
  enum class Budget { none, conduits, model } awaited = Budget::none;
  std::string_view line;
  while (next(line)) {
    if (line.find("CFPM1 RESULTS") != std::string_view::npos) {
      CfpResults block;
      read_block(block);
      steps.push_back(block.step);
      if (!m_wanted || block.step == *m_wanted) {
        kept = std::move(block);
        found = true;
      }
      awaited = Budget::none;
      continue;
    }
    if (line.find("MODEL LENGTH UNIT IS") != std::string_view::npos) {
      length_unit = words_of(line).back();
    } else if (line.find("MODEL TIME UNIT IS") != std::string_view::npos) {
      time_unit = words_of(line).back();
    } else if (found && line.find("BUDGET OF THE PIPE SYSTEM OF TIMESTEP") != std::string_view::npos) {
      awaited = step_of_budget(line, "TIMESTEP", "PERIOD") == kept.step ? Budget::conduits
                                                                         : Budget::none;
    } else if (found &&
               line.find("VOLUMETRIC BUDGET FOR ENTIRE MODEL") != std::string_view::npos) {
      awaited = step_of_budget(line, "STEP", "PERIOD") == kept.step ? Budget::model
                                                                     : Budget::none;
    } else if (awaited == Budget::conduits &&
               line.find("PERCENT ERROR") != std::string_view::npos) {
      // Cumulative, then this time step.
      const std::vector<std::string_view> values = values_after_equals(line);
      if (!values.empty()) {
        kept.conduit_discrepancy = std::string(values.back());
      }
      awaited = Budget::none;
    } else if (awaited == Budget::model &&
               line.find("PERCENT DISCREPANCY") != std::string_view::npos) {
      const std::vector<std::string_view> values = values_after_equals(line);
      if (!values.empty()) {
        kept.model_discrepancy = std::string(values.back());
      }
      awaited = Budget::none;
    }
  }
  if (steps.empty()) {
    throw Failure(m_name + ": no result block of the conduit-flow process (CFPM1 RESULTS): the "
                           "model stopped before its first time step, or CFP was not active");
  }
  if (!found) {
    std::string held;
    for (std::size_t i = 0; i < steps.size() && i < 20; ++i) {
      if (i > 0) {
        held += ", ";
      }
      held += step_text(steps[i]);
    }
    if (steps.size() > 20) {
      held += " and " + std::to_string(steps.size() - 20) + " more";
    }
    throw Failure(m_name + ": no result block of stress period " +
                  std::to_string(m_wanted->first) + ", time step " +
                  std::to_string(m_wanted->second) +
                  "; the listing holds stress period/time step " + held);
  }
  kept.listing = m_name;
  kept.length_unit = length_unit;
  kept.time_unit = time_unit;
  kept.steps = std::move(steps);
  return kept;
}

} // namespace

CfpResults read_cfp_results(const std::string& name, ByteSource& source,
                            const std::optional<ModelStep>& step) {
  return ResultsReader(name, source, step).read();
}

} // namespace tubnet
