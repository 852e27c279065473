/*
 * Reads an older INPUT.DAT into a ModelState of its own, compares its rows and columns with the
 * model's, and turns the cells that hold a node or a mark into PlaneCell records, plane by plane
 * and row by row. The older file's layer count and surfaces are not compared.
 */
#include "input_writer/kept_planes.h"

#include <algorithm>

#include "input/read_input.h"
#include "model/input_inconsistency.h"
#include "model/model_state.h"
#include "text/byte_source.h"
#include "text/failure.h"

namespace tubnet {

std::vector<PlaneCell> kept_plane_cells(const std::string& path, const ModelGrid& grid,
                                        std::int32_t& plane_count) {
  ModelState kept;
  FileSource source(path);
  try {
    read_input(kept, source, nullptr, nullptr, true, path);
  } catch (const InputInconsistency& inconsistency) {
    throw Failure(path +
                  ": its node planes cannot be taken: " + describe_inconsistency(inconsistency));
  }
  if (kept.row_count != grid.row_count || kept.column_count != grid.column_count) {
    throw Failure(path + ": its node planes have " + std::to_string(kept.row_count) + " rows and " +
                  std::to_string(kept.column_count) + " columns, the model " +
                  std::to_string(grid.row_count) + " and " + std::to_string(grid.column_count));
  }
  // A negative count becomes 0, and the loop below then runs for no plane; the caller's earlier
  // value is replaced either way.
  plane_count = std::max(kept.plane_count, 0);
  std::vector<PlaneCell> cells;
  for (std::int32_t p = 1; p <= kept.plane_count; ++p) {
    for (std::int32_t i = 1; i <= kept.row_count; ++i) {
      const std::uint32_t* const row = kept.plane_elevations.row(i, p);
      kept.plane_elevations.for_each_stretch(
          i, p, [&](std::int32_t first, std::int32_t end, bool in_use) {
            if (!in_use) {
              return;
            }
            for (std::int32_t j = first; j < end; ++j) {
              const bool mark = kept.connection_marks(i, j, p);
              // A mark without a node is kept too, so that it is written back.
              if (PlaneElevations::holds_node(row[j - 1]) || mark) {
                // The line number 0 says that no line of a node list gave the cell;
                // describe_stop_in_list passes over such cells.
                cells.push_back(
                    PlaneCell{p, i, j, PlaneElevations::elevation_of(row[j - 1]), mark, 0});
              }
            }
          });
    }
  }
  return cells;
}

} // namespace tubnet
