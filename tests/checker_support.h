#pragma once

// What the programs that read back written files share.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tubnet::testing {

// The lines of a file, each without its CR LF or LF.
inline std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(line);
  }
  return lines;
}

// The whole of a file, as its bytes.
inline std::string text_of(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words of a line, split at blanks.
inline std::vector<std::string> words_of(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) {
    words.push_back(word);
  }
  return words;
}

// What a read-back checks against: the parts of tubnet's listing.
struct ControlListing {
  std::int64_t layers = 0;
  // The 16 values of each node row (NO MC MR ML NB1..6 TB1..6), read by the
  // fields of the listing, which touch where a value fills its field.
  std::vector<std::vector<std::int64_t>> nodes;
  std::vector<double> elevations;               // GEOHEIGHT, node n at n - 1
  std::vector<std::vector<std::int64_t>> tubes; // number, begin, end
  std::vector<std::int64_t> planes;             // of each node, from the node-number grids
};

inline ControlListing read_control_listing(const std::string& path) {
  ControlListing listing;
  enum class Part { none, numbers, nodes, elevations, tubes } part = Part::none;
  std::int64_t plane = 0;
  // The leading integers of a line, as a stream reads them.
  const auto integers = [](const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::int64_t> values;
    for (std::int64_t value = 0; stream >> value;) {
      values.push_back(value);
    }
    return values;
  };
  for (const std::string& line : lines_of(path)) {
    if (line.starts_with("NUMBER OF LAYERS:")) {
      listing.layers = std::stoll(line.substr(17));
    } else if (line.starts_with("GENERATED CONDUIT NETWORK (NODE NUMBERS):")) {
      part = Part::numbers;
    } else if (part == Part::numbers && line.starts_with("NODE PLANE:")) {
      plane = std::stoll(line.substr(12));
    } else if (part == Part::numbers && line == " ") {
      part = Part::none;
    } else if (part == Part::numbers) {
      for (const std::int64_t node : integers(line)) {
        if (node > 0) {
          listing.planes.resize(
              std::max<std::size_t>(listing.planes.size(), static_cast<std::size_t>(node)));
          listing.planes[static_cast<std::size_t>(node - 1)] = plane;
        }
      }
    } else if (line.starts_with("# NO  MC")) {
      part = Part::nodes;
    } else if (line.find("END HERE") != std::string::npos) {
      part = Part::none;
    } else if (line.starts_with("  NODE# ELEVATION")) {
      part = Part::elevations;
    } else if (line.starts_with("  TUBE# BEGIN END")) {
      part = Part::tubes;
    } else if (line.empty()) {
      part = part == Part::tubes ? part : Part::none;
    } else if (part == Part::nodes) {
      const std::size_t width = line.size() / 16;
      std::vector<std::int64_t> values;
      for (std::size_t i = 0; i < 16; ++i) {
        values.push_back(std::stoll(line.substr(i * width, width)));
      }
      listing.nodes.push_back(values);
    } else if (part == Part::elevations) {
      listing.elevations.push_back(std::stod(words_of(line).at(1)));
    } else if (part == Part::tubes) {
      listing.tubes.push_back(integers(line));
    }
  }
  return listing;
}

// Counts a failed check and shows the first twenty.
class Checks {
public:
  void expect(bool condition, const std::string& what) {
    if (!condition && ++m_failures <= 20) {
      std::cerr << what << '\n';
    }
  }
  int exit_status() const { return m_failures == 0 ? 0 : 1; }

private:
  int m_failures = 0;
};

} // namespace tubnet::testing
