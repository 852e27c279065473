// Writes a long listing of a transient run for the benchmark of reading
// results: the model's LISTING up to its last result block of the conduit-flow
// process, then that block with what follows it up to its time summary
// (budgets, solver lines) again and again with new stress periods and time
// steps, each step 1 day later, until the file holds MEGABYTES, then the rest
// of LISTING. The same arguments always give the same file.
//
//   generate_listing LISTING MEGABYTES OUTPUT

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Rewrites the whole number that follows `keyword` in `line` (after blanks)
// as `value`, right-aligned in the same columns; false where none follows.
bool rewrite_after(std::string& line, const std::string& keyword, long value) {
  const std::size_t at = line.find(keyword);
  if (at == std::string::npos) {
    return false;
  }
  const std::size_t start = at + keyword.size();
  std::size_t end = start;
  while (end < line.size() && line[end] == ' ') {
    ++end;
  }
  const std::size_t digits = end;
  while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0) {
    ++end;
  }
  if (end == digits) {
    return false;
  }
  std::string number = std::to_string(value);
  const std::size_t width = end - start;
  if (number.size() < width) {
    number.insert(0, width - number.size(), ' ');
  }
  line.replace(start, width, number);
  return true;
}

// The line of the repeated part for period `period`, step `step`, ending
// `day` days after the start.
std::string step_line(std::string line, long period, long step, double day) {
  if (line.find("STRESS PERIOD/TIME STEP") != std::string::npos) {
    char heading[64];
    std::snprintf(heading, sizeof heading, " STRESS PERIOD/TIME STEP%12ld%12ld", period, step);
    return heading;
  }
  if (line.find("TOTAL TIME") != std::string::npos) {
    const double days = day;
    char row[128];
    std::snprintf(row, sizeof row, "         TOTAL TIME %11.5G %11.5G %11.5G %11.5G %11.5G",
                  days * 86400.0, days * 1440.0, days * 24.0, days, days / 365.25);
    return row;
  }
  if (!rewrite_after(line, "TIMESTEP", step)) {
    rewrite_after(line, "TIME STEP", step);
  }
  if (!rewrite_after(line, "STRESS PERIOD", period)) {
    rewrite_after(line, "PERIOD", period);
  }
  return line;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: generate_listing LISTING MEGABYTES OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  std::size_t last_block = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("CFPM1 RESULTS") != std::string::npos) {
      last_block = i;
    }
  }
  std::size_t summary_end = last_block;
  for (std::size_t i = last_block; i < lines.size(); ++i) {
    if (lines[i].find("TOTAL TIME") != std::string::npos) {
      summary_end = i + 1;
      break;
    }
  }
  if (last_block == lines.size() || summary_end == last_block) {
    std::cerr << "generate_listing: " << argv[1]
              << " holds no result block followed by a time summary\n";
    return 1;
  }
  // The repeated steps come after the listing's own: from the next stress
  // period, and from the total time in days of the last time summary.
  std::istringstream heading(lines[last_block + 2].substr(lines[last_block + 2].find("STEP") + 4));
  long base_period = 0;
  heading >> base_period;
  std::istringstream total(lines[summary_end - 1].substr(lines[summary_end - 1].find("TIME") + 4));
  double seconds = 0.0;
  double minutes = 0.0;
  double hours = 0.0;
  double base_day = 0.0;
  total >> seconds >> minutes >> hours >> base_day;
  const double wanted = std::atof(argv[2]) * 1e6;
  std::ofstream out(argv[3], std::ios::binary);
  std::size_t written = 0;
  const auto put = [&](const std::string& line) {
    out << line << '\n';
    written += line.size() + 1;
  };
  for (std::size_t i = 0; i < last_block; ++i) {
    put(lines[i]);
  }
  for (long k = 0; static_cast<double>(written) < wanted; ++k) {
    for (std::size_t i = last_block; i < summary_end; ++i) {
      put(step_line(lines[i], base_period + 1 + k / 1000, 1 + k % 1000,
                    base_day + static_cast<double>(k + 1)));
    }
  }
  for (std::size_t i = summary_end; i < lines.size(); ++i) {
    put(lines[i]);
  }
  out.close();
  if (!out) {
    std::cerr << "generate_listing: cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
