/*
 * Turns the conduits of trace files into polylines in plan coordinates and drops those that no
 * plan can show. Each line passes two stages: its vertices are converted, either through the
 * model's placement or to cell centres, and then its plane and its bounding box decide whether it
 * is returned or reported in the warnings. A cell outside the grid ends the whole call with
 * Failure, so no partial list comes back.
 */
#include "view/drawn_traces.h"

#include <algorithm>

#include "text/failure.h"
#include "text/message_text.h"

namespace tubnet {

namespace {

// Whether the box round `points` meets the plan of `geometry`; a line may
// cross the grid between two vertices outside it.
bool meets_plan(const std::vector<std::pair<double, double>>& points,
                const PlanGeometry& geometry) {
  // Needs at least one point, because the iterators found here are dereferenced below.
  const auto [low_east, high_east] = std::minmax_element(
      points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto [low_south, high_south] =
      std::minmax_element(points.begin(), points.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; });
  // Touching counts as meeting: a line whose points all lie exactly at width() is kept.
  return high_east->first >= 0.0 && low_east->first <= geometry.width() &&
         high_south->second >= 0.0 && low_south->second <= geometry.height();
}

} // namespace

std::vector<DrawnTrace> drawn_traces(const std::vector<TraceFile>& files,
                                     const PlanGeometry& geometry, std::int32_t plane_count,
                                     std::vector<std::string>& warnings) {
  const std::int32_t columns = geometry.columns.count();
  const std::int32_t rows = geometry.rows.count();
  std::vector<DrawnTrace> drawn;
  for (const TraceFile& file : files) {
    for (const Trace& trace : file.traces) {
      DrawnTrace line{trace.plane,
                      trace.name.empty() ? trace.where : trace.name,
                      file.name + ": " + trace.label(),
                      {}};
      for (const TraceVertex& vertex : trace.vertices) {
        // A point may fall outside the grid here; the box test below judges the line as a whole.
        if (!trace.by_cell) {
          line.points.push_back(geometry.placement.grid_point(vertex.x, vertex.y));
          continue;
        }
        const auto row = static_cast<std::int32_t>(vertex.y);
        const auto column = static_cast<std::int32_t>(vertex.x);
        // Conversion comes before the plane test, so a bad cell throws even on a line of a plane
        // that the input does not have.
        if (row < 1 || row > rows || column < 1 || column > columns) {
          throw Failure(line.label + ": row " + std::to_string(row) + ", column " +
                        std::to_string(column) + " lies outside the grid of " +
                        std::to_string(rows) + " rows and " + std::to_string(columns) + " columns");
        }
        line.points.emplace_back(geometry.column_centre(column), geometry.row_centre(row));
      }
      if (trace.plane > plane_count) {
        warnings.push_back(
            warning_of_file(file.name) + trace.label() + " is a line of plane " +
            std::to_string(trace.plane) + ", but the input has " + std::to_string(plane_count) +
            (plane_count == 1 ? " node plane" : " node planes") + "; it is not drawn");
      } else if (!meets_plan(line.points, geometry)) {
        warnings.push_back(warning_of_file(file.name) + trace.label() +
                           " lies wholly outside the grid; it is not drawn" + file.crs_note());
      } else {
        drawn.push_back(std::move(line));
      }
    }
  }
  return drawn;
}

} // namespace tubnet
