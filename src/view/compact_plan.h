#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/model_state.h"
#include "text/text_file_writer.h"
#include "view/plan_geometry.h"

namespace tubnet {

// Above these counts in one plane a browser takes long to open a plan that
// draws every node and tube as an element of its own, so the plan draws them
// compactly.
inline constexpr std::int32_t MOST_NODES_DRAWN_ONE_BY_ONE = 50'000;
inline constexpr std::size_t MOST_TUBES_DRAWN_ONE_BY_ONE = 100'000;

// Draws nodes `first` to `end` - 1, all of one plane, and the plane's tubes
// `plane_tubes` as SVG in cell units: the tubes as one path of straight runs,
// the nodes as one path per layer colour of square marks, where nodes of one
// colour side by side in a row make one bar. The size follows the runs, so a
// plane full of nodes takes a few bytes a row.
// Cells lie where `geometry` puts them.
void put_compact_plan(TextFileWriter& file, const ModelState& model, const PlanGeometry& geometry,
                      std::int32_t first, std::int32_t end,
                      const std::vector<std::int32_t>& plane_tubes);

} // namespace tubnet
