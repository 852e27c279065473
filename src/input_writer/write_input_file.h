#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modflow/model_grid.h"
#include "sources/node_cells.h"
#include "text/text_file_writer.h"

namespace tubnet {

// What an INPUT.DAT written from a model holds, for the line that says so.
struct InputSummary {
  bool surfaces_per_cell = false;
  std::int32_t node_count = 0;
};

// Writes INPUT.DAT for `grid` into `file`: the rows and columns; the layer
// line, uniform when every surface has one value over the whole grid; a
// label line naming each surface and the file it came from, and its values
// as the shortest texts that tubnet reads back as the values tubnet keeps of
// what the model read; then `plane_count` node planes holding `cells` (in
// the order of the cells) and -999 elsewhere, each under a label naming
// `planes_source`.
InputSummary write_input_file(TextFileWriter& file, const ModelGrid& grid,
                              const std::vector<PlaneCell>& cells, std::int32_t plane_count,
                              const std::string& planes_source);

} // namespace tubnet
