#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "traces/trace.h"
#include "view/plan_geometry.h"

namespace tubnet {

// A conduit drawn as a line, as a plan shows it over the cells it was meant
// to pass: its plane, its name, and its vertices on the plan.
struct DrawnTrace {
  std::int32_t plane = 1;
  std::string name;  // as the plan shows it: the line's name, or where the file gives it
  std::string label; // the file and the line, as messages name it
  std::vector<std::pair<double, double>> points;
};

// The lines of `files` on the plans of `geometry`: a line given by points
// where the model puts them, one given by cells through the cells' centres.
// A line that no plan shows (of a plane beyond `plane_count`, or wholly
// outside the grid) is left out with a line in `warnings`. Throws Failure for
// a cell outside the grid.
std::vector<DrawnTrace> drawn_traces(const std::vector<TraceFile>& files,
                                     const PlanGeometry& geometry, std::int32_t plane_count,
                                     std::vector<std::string>& warnings);

} // namespace tubnet
