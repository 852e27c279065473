#include "view/compact_plan.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "text/shortest_text.h"
#include "view/layer_colours.h"

namespace tubnet {

namespace {

// Tube runs: a tube between two cells side by side along a row, or along a
// column, given by the row (column) and the lower column (row) of the two.
using Step = std::pair<std::int32_t, std::int32_t>;

// Appends the runs of consecutive steps, each a move to its first cell's
// centre and a line to its last cell's centre, along a row or a column.
void put_runs(std::string& path, std::vector<Step>& steps, bool along_row,
              const PlanGeometry& geometry) {
  const auto x = [&](std::int32_t column) { return shortest_text(geometry.column_centre(column)); };
  const auto y = [&](std::int32_t row) { return shortest_text(geometry.row_centre(row)); };
  std::sort(steps.begin(), steps.end());
  for (std::size_t i = 0; i < steps.size();) {
    std::size_t last = i;
    while (last + 1 < steps.size() && steps[last + 1].first == steps[i].first &&
           steps[last + 1].second == steps[last].second + 1) {
      ++last;
    }
    const std::string line_position = along_row ? y(steps[i].first) : x(steps[i].first);
    const std::string start = along_row ? x(steps[i].second) : y(steps[i].second);
    path += 'M';
    path += along_row ? start : line_position;
    path += ' ';
    path += along_row ? line_position : start;
    path += along_row ? 'H' : 'V';
    path += along_row ? x(steps[last].second + 1) : y(steps[last].second + 1);
    i = last + 1;
  }
}

} // namespace

void put_compact_plan(TextFileWriter& file, const ModelState& model, const PlanGeometry& geometry,
                      std::int32_t first, std::int32_t end,
                      const std::vector<std::int32_t>& plane_tubes) {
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
    put_runs(path, row_steps, true, geometry);
    put_runs(path, column_steps, false, geometry);
    file.put_line("<path fill=\"none\" stroke=\"#303030\" stroke-width=\"" +
                  shortest_text(0.2 * geometry.smallest_cell()) + "\" d=\"" + path + "\"/>");
  }
  // Nodes come row by row, column by column: a run of one colour side by side
  // in a row grows into one bar.
  std::array<std::string, LAYER_COLOUR_COUNT + 1> paths;
  std::array<const char*, LAYER_COLOUR_COUNT + 1> colours{};
  for (std::int32_t n = first; n < end && n <= model.node_count;) {
    const NodeRow& start = node(n);
    const char* const colour = layer_colour(start[ML]);
    const std::size_t slot = layer_colour_slot(start[ML]);
    std::int32_t last = n;
    while (last + 1 < end && last + 1 <= model.node_count && node(last + 1)[MR] == start[MR] &&
           node(last + 1)[MC] == node(last)[MC] + 1 && layer_colour(node(last + 1)[ML]) == colour) {
      ++last;
    }
    colours[slot] = colour;
    // From 0.2 of the first cell's width to 0.8 of the last's.
    const double left = geometry.columns.edge(start[MC] - 1);
    const double first_width = geometry.columns.edge(start[MC]) - left;
    const double right = geometry.columns.edge(node(last)[MC]);
    const double last_width = right - geometry.columns.edge(node(last)[MC] - 1);
    std::string& path = paths[slot];
    path += 'M';
    path += shortest_text(left + 0.2 * first_width);
    path += ' ';
    path += shortest_text(geometry.row_centre(start[MR]));
    path += 'H';
    path += shortest_text(right - 0.2 * last_width);
    n = last + 1;
  }
  for (std::size_t slot = 0; slot < paths.size(); ++slot) {
    if (!paths[slot].empty()) {
      file.put_line(std::string("<path fill=\"none\" stroke=\"") + colours[slot] +
                    "\" stroke-width=\"" + shortest_text(0.6 * geometry.smallest_cell()) +
                    "\" d=\"" + paths[slot] + "\"/>");
    }
  }
}

} // namespace tubnet
