// Reads back the results that tubnet-view drew from a model's listing and
// checks them against the listing's own rows:
//   check_results_files LISTING SP TS TUBNET_CONTROL.LST TUBNET_NETWORK.VTK TUBNET_VIEW.HTML
//                       TUBNET_SERIES.CSV NODES
// For the result block of stress period SP, time step TS (0 0: the last),
// the VTK file must carry each node's conduit head, matrix head and exchange
// and each tube's flow (along the VTK line's order of its nodes), Reynolds
// number and regime as the listing gives them, and the page's hover texts
// the same values: the heads as the listing gives them, the flows to four
// significant digits, with the units of the measured runs (metres, days).
// TUBNET_SERIES.CSV must hold a row a block, in the listing's order, with
// its stress period and time step, the DAYS value of the TOTAL TIME row of
// the time summary before the next block (empty where there is none), the
// flow through each fixed head with its sign turned, and the heads of the
// nodes NODES (comma-separated, or - for none), each as the listing writes it.
// Prints what differs and exits 1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "checker_support.h"

namespace {

tubnet::testing::Checks checks;

void expect(bool condition, const std::string& what) {
  checks.expect(condition, what);
}

using tubnet::testing::lines_of;
using tubnet::testing::text_of;
using tubnet::testing::words_of;

struct Block {
  std::vector<std::vector<std::string>> nodes; // node, head, [FIX,] matrix head, exchange ...
  std::vector<std::vector<std::string>> tubes; // tube, B, E, regime, flow, diameter, length, Re
};

// The block asked for, read by its words.
Block read_listing(const std::string& path, long period, long step) {
  Block wanted;
  Block current;
  enum class Part { none, nodes, tubes } part = Part::none;
  bool take = false;
  for (const std::string& line : lines_of(path)) {
    const std::vector<std::string> words = words_of(line);
    if (line.find("STRESS PERIOD/TIME STEP") != std::string::npos) {
      current = Block{};
      take = (period == 0 && step == 0) ||
             (std::stol(words.at(words.size() - 2)) == period && std::stol(words.back()) == step);
    } else if (!words.empty() && words[0] == "NODE#") {
      part = Part::nodes;
    } else if (words.size() >= 3 && words[0] == "TUBE" && words[1] == "B") {
      part = Part::tubes;
    } else if (words.empty()) {
      if (part == Part::tubes && take) {
        wanted = current;
      }
      part = Part::none;
    } else if (part == Part::nodes) {
      current.nodes.push_back(words);
    } else if (part == Part::tubes) {
      current.tubes.push_back(words);
    }
  }
  return wanted;
}

// The series rows that the listing's blocks and time summaries give, each
// value as written, for the heads of `nodes`.
std::vector<std::string> listed_series(const std::string& path, const std::vector<int>& nodes,
                                       std::vector<int>& fixed) {
  struct Step {
    std::string period, step, time;
    std::map<int, std::string> fixed_flows, heads;
  };
  std::vector<Step> steps;
  bool in_nodes = false;
  for (const std::string& line : lines_of(path)) {
    const std::vector<std::string> words = words_of(line);
    if (line.find("STRESS PERIOD/TIME STEP") != std::string::npos) {
      steps.push_back(Step{words.at(words.size() - 2), words.back(), "", {}, {}});
    } else if (!words.empty() && words[0] == "NODE#") {
      in_nodes = true;
    } else if (words.empty()) {
      in_nodes = false;
    } else if (in_nodes) {
      const int node = std::stoi(words[0]);
      if (words.at(2) == "FIX") {
        const std::string& flow = words.back();
        steps.back().fixed_flows[node] = flow.starts_with("-") ? flow.substr(1) : "-" + flow;
        if (std::find(fixed.begin(), fixed.end(), node) == fixed.end()) {
          fixed.push_back(node);
        }
      }
      steps.back().heads[node] = words[1];
    } else if (words.size() == 7 && words[0] == "TOTAL" && words[1] == "TIME" && !steps.empty()) {
      steps.back().time = words[5]; // seconds, minutes, hours, days, years
    }
  }
  std::sort(fixed.begin(), fixed.end());
  std::vector<std::string> rows;
  for (const Step& step : steps) {
    std::string row = step.period + "," + step.step + "," + step.time;
    for (const int node : fixed) {
      row += "," + (step.fixed_flows.count(node) ? step.fixed_flows.at(node) : std::string());
    }
    for (const int node : nodes) {
      row += "," + step.heads.at(node);
    }
    rows.push_back(row);
  }
  return rows;
}

// The begin and end node of each tube of tubnet's listing.
std::vector<std::pair<std::string, std::string>> read_tube_ends(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> ends;
  bool tubes = false;
  for (const std::string& line : lines_of(path)) {
    if (line.starts_with("  TUBE# BEGIN END")) {
      tubes = true;
    } else if (const std::vector<std::string> words = words_of(line); tubes && !words.empty()) {
      ends.emplace_back(words.at(1), words.at(2));
    }
  }
  return ends;
}

// The values of each SCALARS section of the VTK file.
std::map<std::string, std::vector<std::string>> read_vtk_scalars(const std::string& path) {
  std::map<std::string, std::vector<std::string>> scalars;
  std::vector<std::string>* current = nullptr;
  for (const std::string& line : lines_of(path)) {
    const std::vector<std::string> words = words_of(line);
    if (!words.empty() && words[0] == "SCALARS") {
      current = &scalars[words.at(1)];
    } else if (!words.empty() && (words[0] == "LOOKUP_TABLE")) {
      continue;
    } else if (!words.empty() && (words[0] == "CELL_DATA" || words[0] == "POINT_DATA")) {
      current = nullptr;
    } else if (current != nullptr && words.size() == 1) {
      current->push_back(words[0]);
    }
  }
  return scalars;
}

// A flow as the page writes it for reading at a glance: four significant
// digits, all the digits before the point of a larger number.
std::string glance_text(double value) {
  const double magnitude = std::abs(value);
  if (magnitude == 0.0) {
    return "0";
  }
  const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(magnitude))));
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

bool same_number(const std::string& a, double b) {
  return std::fabs(std::stod(a) - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 9) {
    std::cerr << "usage: check_results_files LISTING SP TS TUBNET_CONTROL.LST VTK PAGE CSV "
                 "NODES\n";
    return 2;
  }
  const Block block = read_listing(argv[1], std::stol(argv[2]), std::stol(argv[3]));
  const auto ends = read_tube_ends(argv[4]);
  auto scalars = read_vtk_scalars(argv[5]);
  const std::string page = text_of(argv[6]);
  expect(!block.nodes.empty(), "listing: no result block of that step");
  expect(block.tubes.size() == ends.size(), "listing and tubnet's listing differ in tubes");

  for (std::size_t n = 0; n < block.nodes.size(); ++n) {
    const std::vector<std::string>& row = block.nodes[n];
    const bool fixed = row.at(2) == "FIX";
    const std::string& head = row.at(1);
    const std::string& matrix = row.at(fixed ? 3 : 2);
    const std::string& exchange = row.at(fixed ? 4 : 3);
    const std::string node = "node " + std::to_string(n + 1);
    expect(scalars["conduit_head"].size() > n && scalars["conduit_head"][n] == head,
           "vtk: conduit_head of " + node);
    expect(scalars["matrix_head"].size() > n && scalars["matrix_head"][n] == matrix,
           "vtk: matrix_head of " + node);
    expect(scalars["exchange"].size() > n && scalars["exchange"][n] == exchange,
           "vtk: exchange of " + node);
    const std::string title = "|" + node + ", row ";
    const std::size_t at = page.find(title);
    const std::size_t line_end = page.find('\n', at);
    const std::string text = at == std::string::npos ? "" : page.substr(at, line_end - at);
    expect(text.find(", conduit head " + head + " m" + (fixed ? " (fixed)" : "") +
                     ", matrix head " + matrix + " m") != std::string::npos,
           "page: the hover text of " + node + " lacks its heads: " + text);
  }
  for (std::size_t t = 0; t < block.tubes.size() && t < ends.size(); ++t) {
    const std::vector<std::string>& row = block.tubes[t];
    const std::string tube = "tube " + std::to_string(t + 1);
    const bool same_order = row.at(1) == ends[t].first;
    expect(same_order || (row.at(1) == ends[t].second && row.at(2) == ends[t].first),
           tube + ": other nodes than tubnet's");
    const double flow = std::stod(row.at(4)) * (same_order ? 1.0 : -1.0);
    expect(scalars["flow"].size() > t && same_number(scalars["flow"][t], flow),
           "vtk: flow of " + tube);
    expect(scalars["reynolds"].size() > t && scalars["reynolds"][t] == row.at(7),
           "vtk: reynolds of " + tube);
    const bool turbulent = row.at(3) == "TURB.";
    expect(scalars["turbulent"].size() > t && scalars["turbulent"][t] == (turbulent ? "1" : "0"),
           "vtk: turbulent of " + tube);
    const std::string magnitude = glance_text(std::abs(flow)) + " m³/d";
    const std::string direction = flow > 0   ? ends[t].first + " to " + ends[t].second
                                  : flow < 0 ? ends[t].second + " to " + ends[t].first
                                             : "no flow";
    const std::string hover = tube + ": node " + ends[t].first + " - node " + ends[t].second +
                              ", flow " + magnitude + " (" + direction + "), " +
                              (turbulent ? "turbulent" : "laminar") + ", Reynolds " + row.at(7);
    // In-plane tubes have a hover text; links stand in the links tables.
    const std::size_t at = page.find("|" + tube + ":");
    if (at != std::string::npos) {
      expect(page.compare(at + 1, hover.size(), hover) == 0,
             "page: the hover text of " + tube + " is not \"" + hover + "\"");
    }
  }
  std::vector<int> series_nodes;
  for (std::string nodes = argv[8]; nodes != "-" && !nodes.empty();) {
    const std::size_t comma = nodes.find(',');
    series_nodes.push_back(std::stoi(nodes.substr(0, comma)));
    nodes = comma == std::string::npos ? "" : nodes.substr(comma + 1);
  }
  std::vector<int> fixed;
  const std::vector<std::string> expected = listed_series(argv[1], series_nodes, fixed);
  const std::vector<std::string> csv = lines_of(argv[7]);
  std::string header = "period,step,time (days)";
  for (const int node : fixed) {
    header += ",discharge " + std::to_string(node) + " (m3/d)";
  }
  for (const int node : series_nodes) {
    header += ",head " + std::to_string(node) + " (m)";
  }
  expect(!csv.empty() && csv[0] == header, "csv: the header is not \"" + header + "\"");
  expect(csv.size() == expected.size() + 1, "csv: not a row a block");
  for (std::size_t i = 0; i < expected.size() && i + 1 < csv.size(); ++i) {
    expect(csv[i + 1] == expected[i], "csv: row " + std::to_string(i + 1) + " is \"" + csv[i + 1] +
                                          "\", not \"" + expected[i] + "\"");
  }
  return checks.exit_status();
}
