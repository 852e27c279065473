// Reads any bytes as a trace file (GeoJSON, a list of vertices or a WKT
// column) and places its lines in a small grid. A read must give lines of
// two vertices at least in planes from 1, or end with one line naming the
// problem; placing them must give nodes in the grid's cells, or end so too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "modflow/grid_placement.h"
#include "text/failure.h"
#include "traces/place_traces.h"
#include "traces/read_traces.h"

#include "fuzz_support.h"

namespace {

// Four rows and five columns of cells 10 wide and 20 high, 2 layers.
tubnet::ModelGrid small_grid() {
  tubnet::ModelGrid grid;
  grid.dis_name = "m.dis";
  grid.layer_count = 2;
  grid.row_count = 4;
  grid.column_count = 5;
  grid.column_widths.make_constant(10.0);
  grid.row_heights.make_constant(20.0);
  for (const double surface : {100.0, 50.0, 0.0}) {
    tubnet::GridSurface values{"surface", "m.dis", {}};
    values.values.make_constant(surface);
    grid.surfaces.push_back(values);
  }
  return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tubnet::ModelGrid grid = small_grid();
  static const tubnet::GridPlacement placement = tubnet::place_grid(grid, std::pair(0.0, 80.0));
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tubnet::TraceFile file;
  try {
    tubnet::MemorySource source(text);
    file = tubnet::read_traces("lines", source);
  } catch (const tubnet::Failure& failure) {
    expect_one_line(failure, "lines");
    return 0;
  }
  for (const tubnet::Trace& trace : file.traces) {
    if (trace.plane < 1 || trace.vertices.size() < 2) {
      std::abort();
    }
  }
  try {
    const tubnet::PlacedTraces placed = tubnet::place_traces({file}, {}, grid, placement);
    for (const tubnet::PlaneCell& cell : placed.cells) {
      if (cell.row < 1 || cell.row > grid.row_count || cell.column < 1 ||
          cell.column > grid.column_count) {
        std::abort();
      }
    }
  } catch (const tubnet::Failure& failure) {
    expect_one_line(failure, "lines");
  }
  return 0;
}
