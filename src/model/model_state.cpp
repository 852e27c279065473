/*
 * Checks the sizes of the two largest grids that the stages share, allocates all the grids and
 * tables, and grows the tables on demand. The counts in the model must be set first, since the
 * sizes are taken from them. The check runs in floating point before any allocation, and both a
 * size too large and a lack of memory reach the caller as a Failure that names the input file.
 */
#include "model/model_state.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>

#include "model/input_file.h"
#include "text/failure.h"

namespace tubnet {

namespace {

// Bytes of a grid of the cells it holds, without overflow.
double grid_bytes(double rows, double columns, double depth, double cell_bytes) {
  // A negative count becomes 0, so that two of them cannot multiply to a positive size.
  return std::max(rows, 0.0) * std::max(columns, 0.0) * std::max(depth, 0.0) * cell_bytes;
}

void check_grid_size(const char* name, double bytes) {
  // With 4-byte cells, 536870911 of them pass and one more is refused.
  if (bytes > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    throw Failure(std::string(INPUT_FILE_NAME) + ": the model is too large: " + name +
                  " would need more than 2147483647 bytes");
  }
}

template <typename Row> void grow_table(Table<Row>& table, std::int32_t row) {
  if (static_cast<std::size_t>(row) >= table.size()) {
    // Doubling keeps repeated growth cheap: a table of 5001 rows asked for row 5001 grows to
    // 10002. Growing invalidates references to rows that a caller still holds.
    table.resize(std::max(table.size() * 2, static_cast<std::size_t>(row) + 1), Row{});
  }
}

} // namespace

void ModelState::create_grids_and_tables() {
  // The two largest grids; the marks and the node numbers take a bit a cell.
  if (surfaces_per_cell) {
    check_grid_size("the layer surfaces",
                    grid_bytes(row_count, column_count, layer_count + 1.0, sizeof(float)));
  }
  check_grid_size("the node plane elevations",
                  grid_bytes(row_count, column_count, plane_count, sizeof(float)));
  try {
    layer_surfaces.create(row_count, column_count, layer_count + 1, surfaces_per_cell);
    plane_elevations.create(row_count, column_count, plane_count);
    connection_marks.create(row_count, column_count, plane_count);
    node_grid.create(row_count, column_count, plane_count);
    node_table.assign(NODE_CAPACITY + 1, NodeRow{});
    node_elevations.assign(NODE_CAPACITY + 1, NodeElevationRow{});
    tube_table.assign(TUBE_CAPACITY + 1, TubeRow{});
  } catch (const std::bad_alloc&) {
    throw Failure(std::string(INPUT_FILE_NAME) + ": not enough memory for the grids of the model");
  }
}

void ModelState::make_room_for_node(std::int32_t node) {
  grow_table(node_table, node);
  grow_table(node_elevations, node);
}

void ModelState::make_room_for_tube(std::int32_t tube) {
  grow_table(tube_table, tube);
}

} // namespace tubnet
