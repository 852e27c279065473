#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/grid.h"
#include "model/large_pages.h"
#include "model/layer_surfaces.h"
#include "model/mark_grid.h"
#include "model/node_grid.h"
#include "model/plane_elevations.h"

namespace tubnet {

// Rows the three tables hold from the start; they grow when a model needs more.
inline constexpr std::int32_t NODE_CAPACITY = 5000;
inline constexpr std::int32_t TUBE_CAPACITY = 5000;

// The layer of a node outside the surfaces of its cell.
inline constexpr std::int32_t LAYER_OUTSIDE = 999;

// Columns of a node_table row, as indices into it.
inline constexpr std::size_t NO = 0;   // node number, equal to the row
inline constexpr std::size_t MC = 1;   // model column
inline constexpr std::size_t MR = 2;   // model row
inline constexpr std::size_t ML = 3;   // model layer, or LAYER_OUTSIDE
inline constexpr std::size_t NB1 = 4;  // NB1 to NB6: neighbour nodes, 0 = none
inline constexpr std::size_t TB1 = 10; // TB1 to TB6: tube to the neighbour six columns left
inline constexpr std::size_t NEIGHBOUR_COLUMNS = 6;

using NodeRow = std::array<std::int32_t, 16>;
using NodeElevationRow = std::array<float, 2>; // node number as a real; elevation
using TubeRow = std::array<std::int32_t, 3>;   // tube number; begin node; end node

template <typename Row> using Table = std::vector<Row, LargePageAllocator<Row>>;

// The counts, grids and tables that every stage of a run shares. Indices,
// node numbers and tube numbers count from 1; row 0 of each table is unused.
struct ModelState {
  std::int32_t row_count = 0;
  std::int32_t column_count = 0;
  std::int32_t layer_count = 0; // never negative; the sign read is surfaces_per_cell
  std::int32_t plane_count = 1;
  bool surfaces_per_cell = false;
  std::int32_t node_count = 0;
  std::int32_t tube_count = 0;

  LayerSurfaces layer_surfaces;     // (row, column, surface 1..layer_count+1)
  PlaneElevations plane_elevations; // (row, column, plane); NO_NODE = no node
  MarkGrid connection_marks;        // (row, column, plane)
  NodeGrid node_grid;               // (row, column, plane); 0 = no node

  Table<NodeRow> node_table;
  Table<NodeElevationRow> node_elevations;
  Table<TubeRow> tube_table;

  // Creates every grid and table at the sizes the counts give, all cleared.
  // Throws Failure when a grid's size in bytes does not fit a 32-bit count or
  // memory runs out.
  void create_grids_and_tables();

  // Make room for node `node` (tube `tube`) in the tables, growing them
  // cleared when a model needs more than their rows.
  void make_room_for_node(std::int32_t node);
  void make_room_for_tube(std::int32_t tube);
};

} // namespace tubnet
