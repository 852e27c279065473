// Reads TUBNET.CFP the two ways CFP's readers do and checks it against
// tubnet's listing of the same model:
//   check_cfp_file TUBNET_CONTROL.LST TUBNET.CFP
// The current reader skips blank lines and lines that begin with '#' and
// counts data lines; older readers count comment lines at fixed places. Both
// must find every data set in its place: the counts, the node table and the
// elevations equal to the listing's, integers where integers are read, a pipe
// row per tube and a head and an exchange row per node, numbered in order.
// Prints what differs and exits 1.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "checker_support.h"

namespace {

tubnet::testing::Checks checks;

void expect(bool condition, const std::string& what) {
  checks.expect(condition, what);
}

using tubnet::testing::lines_of;
using tubnet::testing::words_of;

// An integer field as Fortran's free-format read takes it: no point, no exponent.
bool is_integer(const std::string& word, std::int64_t& value) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool is_real(const std::string& word, double& value) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
  return result.ec == std::errc() && result.ptr == word.data() + word.size();
}

bool is_comment(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: check_cfp_file LISTING CFP_FILE\n";
    return 2;
  }
  const tubnet::testing::ControlListing listing = tubnet::testing::read_control_listing(argv[1]);
  const std::vector<std::string> lines = lines_of(argv[2]);
  const auto nodes = static_cast<std::int64_t>(listing.nodes.size());
  const auto tubes = static_cast<std::int64_t>(listing.tubes.size());

  // The older readers: comment lines and data lines in a fixed order.
  struct Block {
    std::int64_t comments;
    std::int64_t data_lines;
  };
  const Block layout[] = {{1, 1}, {2, 1}, {1, 1}, {1, nodes}, {3, nodes}, {1, 1},    {1, 1},
                          {1, 1}, {1, 1}, {1, 1}, {2, tubes}, {1, nodes}, {1, nodes}};
  std::size_t at = 0;
  for (const Block& block : layout) {
    for (std::int64_t i = 0; i < block.comments; ++i, ++at) {
      expect(at < lines.size() && lines[at].starts_with("#"),
             "line " + std::to_string(at + 1) + ": a comment line expected");
    }
    for (std::int64_t i = 0; i < block.data_lines; ++i, ++at) {
      expect(at < lines.size() && !is_comment(lines[at]),
             "line " + std::to_string(at + 1) + ": a data line expected");
    }
  }
  expect(at == lines.size(), "lines after the last data set");

  // The current reader: data lines counted, comments skipped.
  std::vector<std::vector<std::string>> data;
  for (const std::string& line : lines) {
    if (!is_comment(line)) {
      data.push_back(words_of(line));
    }
  }
  std::size_t next = 0;
  const auto take = [&]() -> std::vector<std::string> {
    return next < data.size() ? data[next++] : std::vector<std::string>{};
  };
  const auto integers = [&](const std::vector<std::string>& words, std::size_t count,
                            const std::string& what) {
    std::vector<std::int64_t> values(count, 0);
    expect(words.size() >= count, what + ": too few values");
    for (std::size_t i = 0; i < count && i < words.size(); ++i) {
      expect(is_integer(words[i], values[i]), what + ": \"" + words[i] + "\" is no integer");
    }
    return values;
  };
  const auto reals = [&](const std::vector<std::string>& words, std::size_t first,
                         std::size_t count, const std::string& what) {
    std::vector<double> values(count, 0.0);
    expect(words.size() >= first + count, what + ": too few values");
    for (std::size_t i = 0; i < count && first + i < words.size(); ++i) {
      expect(is_real(words[first + i], values[i]),
             what + ": \"" + words[first + i] + "\" is no number");
    }
    return values;
  };

  expect(integers(take(), 1, "MODE") == std::vector<std::int64_t>{1}, "MODE is not 1");
  expect(integers(take(), 3, "NNODES NPIPES NLAYERS") ==
             std::vector<std::int64_t>{nodes, tubes, listing.layers},
         "NNODES NPIPES NLAYERS differ from the listing");
  reals(take(), 0, 1, "TEMPERATURE");
  for (std::int64_t n = 1; n <= nodes; ++n) {
    const std::vector<std::string> row = take();
    expect(row.size() == 16, "node row " + std::to_string(n) + ": not 16 values");
    expect(integers(row, 16, "node row " + std::to_string(n)) ==
               listing.nodes[static_cast<std::size_t>(n - 1)],
           "node row " + std::to_string(n) + " differs from the listing");
  }
  for (std::int64_t n = 1; n <= nodes; ++n) {
    const std::vector<std::string> row = take();
    const std::string what = "GEOHEIGHT row " + std::to_string(n);
    expect(integers(row, 1, what)[0] == n, what + ": not numbered in order");
    expect(std::fabs(reals(row, 1, 1, what)[0] -
                     listing.elevations[static_cast<std::size_t>(n - 1)]) < 0.001,
           what + ": elevation differs from the listing");
  }
  integers(take(), 1, "SA_EXCHANGE");
  reals(take(), 0, 1, "EPSILON");
  integers(take(), 1, "NITER");
  reals(take(), 0, 1, "RELAX");
  integers(take(), 1, "P_NR");
  for (std::int64_t t = 1; t <= tubes; ++t) {
    const std::vector<std::string> row = take();
    const std::string what = "pipe row " + std::to_string(t);
    std::int64_t number = 0;
    expect(!row.empty() && is_integer(row[0], number) && number == t,
           what + ": not numbered in order");
    reals(row, 1, 5, what);
    // The two nodes after the values the reader takes.
    const std::vector<std::int64_t>& tube = listing.tubes[static_cast<std::size_t>(t - 1)];
    const std::int64_t begin = tube.at(1);
    const std::int64_t end = tube.at(2);
    expect(row.size() == 8 && row[6] == std::to_string(begin) && row[7] == std::to_string(end),
           what + ": does not end with the nodes of tube " + std::to_string(t));
  }
  for (const char* name : {"head", "exchange"}) {
    for (std::int64_t n = 1; n <= nodes; ++n) {
      const std::vector<std::string> row = take();
      const std::string what = std::string(name) + " row " + std::to_string(n);
      expect(integers(row, 1, what)[0] == n, what + ": not numbered in order");
      reals(row, 1, 1, what);
    }
  }
  expect(next == data.size(), "data lines after the last data set");
  return checks.exit_status();
}
