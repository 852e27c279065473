/*
 * Checks how place_listed_nodes turns the x and y of listed nodes into rows and columns, and which
 * lists it refuses. Each case builds a grid of 2 rows and 3 columns and a node list in memory, so
 * no model file is needed. The accepted cases compare the cells found with the points in the order
 * they were listed. The refused ones compare a message whose file names, lines and planes come
 * from what the builders set.
 */
#include "input_writer/node_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

ModelArray array_of(const std::vector<double>& values) {
  ModelArray array;
  array.make_cells(values.size(), 0.0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    array.cell(i) = values[i];
  }
  return array;
}

// Columns 100, 50 and 100 wide; rows 10 and 20 high.
ModelGrid grid_with_origin(std::optional<GridOrigin> origin) {
  // The columns add up to 250 and the rows to 30. Without an origin the grid stands for a DIS file
  // that gives no coordinates.
  ModelGrid grid;
  grid.dis_name = "m.dis";
  grid.layer_count = 2;
  grid.row_count = 2;
  grid.column_count = 3;
  grid.column_widths = array_of({100, 50, 100});
  grid.row_heights = array_of({10, 20});
  grid.origin = origin;
  return grid;
}

// A node at each point, each in a plane of its own.
NodeList listed(std::vector<std::pair<double, double>> points, bool one_plane = false) {
  NodeList list;
  list.name = "nodes.csv";
  list.by_position = true;
  std::int64_t line = 2;
  for (const auto& [x, y] : points) {
    ListedNode node;
    node.line = line++;
    node.plane = one_plane ? 1 : static_cast<std::int32_t>(line - 1);
    node.x = x;
    node.y = y;
    node.elevation = 5.0f;
    list.nodes.push_back(node);
  }
  return list;
}

TEST(PlaceListedNodes, PlacesPointsInTheirCells) {
  using Cell = std::pair<std::int32_t, std::int32_t>;
  // Distances run east and south from the outer corner of row 1. From 1000, 500 the point 1100,
  // 490 lies 100 east and 10 south, on two inner edges, so it goes to row 2, column 2. The point
  // 1250, 470 lies on both outer edges and stays in row 2, column 3.
  const struct {
    const char* name;
    std::optional<double> column_width; // one width for every column
    std::optional<GridOrigin> dis_origin;
    std::optional<std::pair<double, double>> origin;
    std::vector<std::pair<double, double>> points;
    std::vector<Cell> cells;
  } cases[] = {
      // A point on an edge belongs to the cell with the higher number; the
      // outer edges to the cells along them.
      {"by the grid's edges", std::nullopt, std::nullopt, std::pair(1000.0, 500.0),
       {{1000, 500}, {1099.9, 491}, {1100, 490}, {1150, 480}, {1250, 470}, {1200, 495}},
       {{1, 1}, {1, 1}, {2, 2}, {2, 3}, {2, 3}, {1, 3}}},
      {"in columns of one width", 50.0, std::nullopt, std::pair(1000.0, 500.0),
       {{1000, 500}, {1049.5, 500}, {1050, 500}, {1150, 500}},
       {{1, 1}, {1, 1}, {1, 2}, {1, 3}}},
      // The lower-left corner: row 1's outer edge lies 30 above it.
      {"from the DIS file's lower-left corner", std::nullopt, GridOrigin{1000, 470, 0, true},
       std::nullopt, {{1001, 499}}, {{1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelGrid grid = grid_with_origin(c.dis_origin);
    if (c.column_width) {
      grid.column_widths.make_constant(*c.column_width);
    }
    std::vector<Cell> found;
    for (const PlaneCell& cell : place_listed_nodes(listed(c.points), grid, c.origin)) {
      found.emplace_back(cell.row, cell.column);
    }
    EXPECT_EQ(found, c.cells);
  }
}

TEST(PlaceListedNodes, RefusesWhatCannotBePlaced) {
  // From 1000, 500 both points lie in row 1, column 1. They clash just because they share a plane.
  NodeList two = listed({{1010, 495}, {1020, 498}}, true);
  // Breaks the run of line numbers, so the message must quote the node's own line and not its
  // place in the list.
  two.nodes[1].line = 9;
  NodeList by_cell;
  by_cell.name = "nodes.csv";
  by_cell.nodes.push_back(ListedNode{4, 1, 3, 4, 0, 0, 5.0f, false});
  const struct {
    const char* name;
    NodeList list;
    std::optional<GridOrigin> dis_origin;
    std::optional<std::pair<double, double>> origin;
    const char* message;
  } cases[] = {
      {"no origin", listed({{1, 1}}), std::nullopt, std::nullopt,
       "nodes.csv: x and y need the grid's origin, which m.dis does not give: add --origin X Y "
       "(the outer corner of row 1, column 1)"},
      {"a turned grid", listed({{1, 1}}), GridOrigin{0, 0, 30, false}, std::nullopt,
       "nodes.csv: m.dis turns the grid by 30 degrees; x and y cannot be placed in a turned "
       "grid: give row and column"},
      {"a turned grid with an origin given", listed({{1, 1}}), GridOrigin{0, 0, 30, false},
       std::pair(1000.0, 500.0),
       "nodes.csv: m.dis turns the grid by 30 degrees; x and y cannot be placed in a turned "
       "grid: give row and column"},
      {"outside", listed({{999.5, 495}}), std::nullopt, std::pair(1000.0, 500.0),
       "nodes.csv, line 2: x 999.5, y 495 lies outside the grid"},
      {"a cell outside", by_cell, std::nullopt, std::nullopt,
       "nodes.csv, line 4: row 3, column 4 lies outside the grid of 2 rows and 3 columns"},
      {"two in one cell", two, std::nullopt, std::pair(1000.0, 500.0),
       "nodes.csv, lines 2 and 9: two nodes in row 1, column 1 of plane 1; a cell of a plane "
       "holds one node"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expect_failure(
        [&] { place_listed_nodes(c.list, grid_with_origin(c.dis_origin), c.origin); }, c.message);
  }
}

} // namespace
} // namespace tubnet
