#include "view/compact_plan.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "view/network_picture.h"

namespace tubnet {

namespace {

// Tube runs: a tube between two cells side by side along a row, or along a
// column, given by the row (column) and the lower column (row) of the two.
using Step = std::pair<std::int32_t, std::int32_t>;

// Appends the runs of consecutive steps, each a move to its first cell's
// centre and a line to its last cell's centre, along a row or a column.
void put_runs(std::string& path, std::vector<Step>& steps, bool along_row) {
  std::sort(steps.begin(), steps.end());
  for (std::size_t i = 0; i < steps.size();) {
    std::size_t last = i;
    while (last + 1 < steps.size() && steps[last + 1].first == steps[i].first &&
           steps[last + 1].second == steps[last].second + 1) {
      ++last;
    }
    const std::string line_position = centre(steps[i].first);
    const std::string start = centre(steps[i].second);
    path += 'M';
    path += along_row ? start : line_position;
    path += ' ';
    path += along_row ? line_position : start;
    path += along_row ? 'H' : 'V';
    path += centre(steps[last].second + 1);
    i = last + 1;
  }
}

// A mark from 0.2 to 0.8 of the cells' width, as "<whole>.<tenths>".
std::string mark_edge(std::int32_t column, char tenths) {
  std::string text = std::to_string(static_cast<std::int64_t>(column) - 1);
  text += '.';
  text += tenths;
  return text;
}

} // namespace

void put_compact_plan(TextFileWriter& file, const ModelState& model, std::int32_t first,
                      std::int32_t end, const std::vector<std::int32_t>& plane_tubes) {
  const auto node = [&](std::int32_t n) -> const NodeRow& {
    return model.node_table[static_cast<std::size_t>(n)];
  };
  std::vector<Step> row_steps;
  std::vector<Step> column_steps;
  for (const std::int32_t t : plane_tubes) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const NodeRow& a = node(tube[1]);
    const NodeRow& b = node(tube[2]);
    if (a[MR] == b[MR]) {
      row_steps.emplace_back(a[MR], std::min(a[MC], b[MC]));
    } else {
      column_steps.emplace_back(a[MC], std::min(a[MR], b[MR]));
    }
  }
  if (!plane_tubes.empty()) {
    std::string path;
    put_runs(path, row_steps, true);
    put_runs(path, column_steps, false);
    file.put_line("<path fill=\"none\" stroke=\"#303030\" stroke-width=\"0.2\" d=\"" + path +
                  "\"/>");
  }
  // Nodes come row by row, column by column: a run of one colour side by side
  // in a row grows into one bar.
  std::array<std::string, LAYER_COLOUR_COUNT + 1> paths;
  std::array<const char*, LAYER_COLOUR_COUNT + 1> colours{};
  for (std::int32_t n = first; n < end && n <= model.node_count;) {
    const NodeRow& start = node(n);
    const char* const colour = layer_colour(start[ML]);
    const std::size_t slot =
        start[ML] >= 1 && start[ML] != LAYER_OUTSIDE
            ? static_cast<std::size_t>(start[ML] - 1) % LAYER_COLOUR_COUNT
            : LAYER_COLOUR_COUNT;
    std::int32_t last = n;
    while (last + 1 < end && last + 1 <= model.node_count && node(last + 1)[MR] == start[MR] &&
           node(last + 1)[MC] == node(last)[MC] + 1 &&
           layer_colour(node(last + 1)[ML]) == colour) {
      ++last;
    }
    colours[slot] = colour;
    std::string& path = paths[slot];
    path += 'M';
    path += mark_edge(start[MC], '2');
    path += ' ';
    path += centre(start[MR]);
    path += 'H';
    path += mark_edge(node(last)[MC], '8');
    n = last + 1;
  }
  for (std::size_t slot = 0; slot < paths.size(); ++slot) {
    if (!paths[slot].empty()) {
      file.put_line(std::string("<path fill=\"none\" stroke=\"") + colours[slot] +
                    "\" stroke-width=\"0.6\" d=\"" + paths[slot] + "\"/>");
    }
  }
}

} // namespace tubnet
