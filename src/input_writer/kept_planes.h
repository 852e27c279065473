#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/plane_cell.h"
#include "modflow/model_grid.h"

namespace tubnet {

// The node planes of an older INPUT.DAT, `path` (--keep-planes), as cells
// that hold a node or a mark, and their count in `plane_count`. The file is
// read as tubnet reads INPUT.DAT, and its messages name it. Throws Failure
// for a file that cannot be read, that tubnet would stop at, or whose grid
// is not the model's.
std::vector<PlaneCell> kept_plane_cells(const std::string& path, const ModelGrid& grid,
                                        std::int32_t& plane_count);

} // namespace tubnet
