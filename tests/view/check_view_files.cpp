// Reads back what tubnet-view wrote and checks it against tubnet's listing of
// the same model:
//   check_view_files TUBNET_CONTROL.LST TUBNET_NETWORK.VTK TUBNET_VIEW.HTML
// The VTK file must hold a point per node row of the listing at its cell
// centre and elevation, a line per tube row joining its two nodes (indices in
// range), and the node, layer, plane and tube data; the page a hover text per
// node, naming its cell, layer and elevation as the listing does, and per
// in-plane tube, and numbers along the plans' edges at the columns and rows
// they name. Prints what differs and exits 1.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <regex>
#include <sstream>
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

template <typename Value> std::vector<Value> values_of(const std::string& line) {
  std::istringstream stream(line);
  std::vector<Value> values;
  for (Value value; stream >> value;) {
    values.push_back(value);
  }
  return values;
}

std::size_t count_of(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: check_view_files LISTING VTK PAGE\n";
    return 2;
  }
  const tubnet::testing::ControlListing listing = tubnet::testing::read_control_listing(argv[1]);
  const std::vector<std::string> vtk = lines_of(argv[2]);
  const std::size_t nodes = listing.nodes.size();
  const std::size_t tubes = listing.tubes.size();
  expect(listing.elevations.size() == nodes, "listing: GEOHEIGHT rows differ from node rows");

  std::size_t at = 0;
  const auto next = [&]() -> const std::string& {
    static const std::string end_of_file = "<end of file>";
    return at < vtk.size() ? vtk[at++] : end_of_file;
  };
  expect(next() == "# vtk DataFile Version 3.0", "vtk: no legacy header");
  next();
  expect(next() == "ASCII", "vtk: not ASCII");
  expect(next() == "DATASET POLYDATA", "vtk: not polydata");
  expect(next() == "POINTS " + std::to_string(nodes) + " float", "vtk: wrong POINTS line");
  for (std::size_t n = 0; n < nodes; ++n) {
    const std::vector<double> point = values_of<double>(next());
    const std::vector<std::int64_t>& row = listing.nodes[n];
    const std::string node = "vtk: point of node " + std::to_string(n + 1);
    expect(point.size() == 3 && row.size() == 16, node + ": not three coordinates");
    if (point.size() == 3 && row.size() == 16) {
      expect(point[0] == static_cast<double>(row[1]) - 0.5, node + ": x is not column - 0.5");
      expect(point[1] == -(static_cast<double>(row[2]) - 0.5), node + ": y is not -(row - 0.5)");
      expect(std::fabs(point[2] - listing.elevations[n]) <= 0.0051, node + ": elevation differs");
    }
  }
  if (tubes > 0) {
    expect(next() == "LINES " + std::to_string(tubes) + " " + std::to_string(3 * tubes),
           "vtk: wrong LINES line");
    for (std::size_t t = 0; t < tubes; ++t) {
      const std::vector<std::int64_t> cell = values_of<std::int64_t>(next());
      const std::string tube = "vtk: line of tube " + std::to_string(t + 1);
      expect(cell.size() == 3 && cell[0] == 2, tube + ": not two points");
      if (cell.size() == 3) {
        expect(cell[1] >= 0 && cell[1] < static_cast<std::int64_t>(nodes) && cell[2] >= 0 &&
                   cell[2] < static_cast<std::int64_t>(nodes),
               tube + ": point index out of range");
        expect(cell[1] + 1 == listing.tubes[t].at(1) && cell[2] + 1 == listing.tubes[t].at(2),
               tube + ": other nodes than the listing's");
      }
    }
  }
  if (nodes > 0) {
    expect(next() == "POINT_DATA " + std::to_string(nodes), "vtk: wrong POINT_DATA line");
    for (const char* name : {"node", "layer", "plane"}) {
      expect(next() == std::string("SCALARS ") + name + " int 1", std::string("vtk: no ") + name);
      expect(next() == "LOOKUP_TABLE default", "vtk: no lookup table");
      for (std::size_t n = 0; n < nodes; ++n) {
        const std::int64_t value = std::stoll(next());
        const std::string what = std::string("vtk: ") + name + " of node " + std::to_string(n + 1);
        if (name == std::string("node")) {
          expect(value == static_cast<std::int64_t>(n) + 1, what);
        } else if (name == std::string("layer")) {
          expect(value == listing.nodes[n].at(3), what);
        } else {
          expect(n < listing.planes.size() && value == listing.planes[n], what);
        }
      }
    }
  }
  if (tubes > 0) {
    expect(next() == "CELL_DATA " + std::to_string(tubes), "vtk: wrong CELL_DATA line");
    expect(next() == "SCALARS tube int 1", "vtk: no tube data");
    expect(next() == "LOOKUP_TABLE default", "vtk: no lookup table");
    for (std::size_t t = 0; t < tubes; ++t) {
      expect(next() == std::to_string(listing.tubes[t].at(0)),
             "vtk: tube number of line " + std::to_string(t + 1));
    }
  }
  expect(at == vtk.size(), "vtk: lines after the data");

  const std::string page = text_of(argv[3]);
  // In-plane tubes get a line with a title; links between planes a row of
  // the links table.
  std::size_t in_plane_tubes = 0;
  std::size_t links = 0;
  const auto plane_of = [&](std::int64_t node) {
    return static_cast<std::size_t>(node - 1) < listing.planes.size()
               ? listing.planes[static_cast<std::size_t>(node - 1)]
               : 0;
  };
  for (const auto& tube : listing.tubes) {
    (plane_of(tube.at(1)) == plane_of(tube.at(2)) ? in_plane_tubes : links) += 1;
  }
  expect(count_of(page, "|node ") == nodes, "page: not one hover text per node");
  // Each node's hover text names its row, column, layer and elevation as the
  // listing does.
  const std::regex title(
      R"(\|node (\d+), row (\d+), column (\d+), (layer (\d+)|outside the layers), elevation ([-0-9.]+)\r?\n)");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), title);
       it != std::sregex_iterator(); ++it) {
    const auto& match = *it;
    const std::size_t n = std::stoull(match[1]);
    expect(n >= 1 && n <= nodes,
           "page: a hover text of node " + match[1].str() + ", not in the listing");
    if (n < 1 || n > nodes) {
      continue;
    }
    const std::vector<std::int64_t>& row = listing.nodes[n - 1];
    const std::int64_t layer = match[5].matched ? std::stoll(match[5]) : 999;
    expect(std::stoll(match[2]) == row.at(2) && std::stoll(match[3]) == row.at(1) &&
               layer == row.at(3) &&
               std::fabs(std::stod(match[6]) - listing.elevations[n - 1]) < 0.006,
           "page: the hover text of node " + match[1].str() + " differs from the listing");
  }
  // The numbers along the edges stand at the columns and rows they name.
  const std::regex axis_group(R"re(<g class="axis" font-size="([-0-9.e]+)"[^>]*>(.*?)</g>)re");
  const std::regex label(
      R"re(<text x="([-0-9.e]+)" y="([-0-9.e]+)" text-anchor="(middle|end)">(\d+)</text>)re");
  std::size_t labels = 0;
  for (auto group = std::sregex_iterator(page.begin(), page.end(), axis_group);
       group != std::sregex_iterator(); ++group) {
    const double font = std::stod((*group)[1]);
    const std::string inside = (*group)[2];
    for (auto it = std::sregex_iterator(inside.begin(), inside.end(), label);
         it != std::sregex_iterator(); ++it) {
      const auto& match = *it;
      const double index = std::stod(match[4]);
      ++labels;
      if (match[3] == "middle") {
        expect(std::stod(match[1]) == index - 0.5,
               "page: column number " + match[4].str() + " stands at another column");
      } else {
        // The text's base line lies a third of the font below the row's centre.
        expect(std::fabs(std::stod(match[2]) - (index - 0.5 + font * 0.35)) < 1e-6 * font + 1e-9,
               "page: row number " + match[4].str() + " stands at another row");
      }
    }
  }
  expect(nodes == 0 || labels > 0, "page: no numbers along the edges of the plans");
  expect(count_of(page, "|tube ") == in_plane_tubes, "page: not one hover text per in-plane tube");
  expect(count_of(page, "<tr><td>") == links, "page: not one table row per plane link");
  return checks.exit_status();
}
