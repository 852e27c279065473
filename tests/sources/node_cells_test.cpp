#include "sources/node_cells.h"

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
      {"by the grid's edges",
       std::nullopt,
       std::nullopt,
       std::pair(1000.0, 500.0),
       {{1000, 500}, {1099.9, 491}, {1100, 490}, {1150, 480}, {1250, 470}, {1200, 495}},
       {{1, 1}, {1, 1}, {2, 2}, {2, 3}, {2, 3}, {1, 3}}},
      {"in columns of one width",
       50.0,
       std::nullopt,
       std::pair(1000.0, 500.0),
       {{1000, 500}, {1049.5, 500}, {1050, 500}, {1150, 500}},
       {{1, 1}, {1, 1}, {1, 2}, {1, 3}}},
      // Edges that the subtraction misses by a rounding: 1100.1 - 1000.1
      // is not 100 in binary, nor is 490.3 - 500.3 exactly -10.
      {"on edges lost in rounding",
       std::nullopt,
       std::nullopt,
       std::pair(1000.1, 500.3),
       {{1100.1, 490.3}, {1150.1, 500.3}, {1250.1, 470.3}},
       {{2, 2}, {1, 3}, {2, 3}}},
      {"on edges lost in rounding, of one width",
       50.0,
       std::nullopt,
       std::pair(1000.1, 500.3),
       {{1050.1, 490.3}, {1150.1, 490.3}},
       {{2, 2}, {2, 3}}},
      // The model's way: the point on the DIS file's first line is the
      // centre of row 1, column 1, 50 from the column's edge and 5 from the
      // row's.
      {"from the centre of row 1, column 1",
       std::nullopt,
       GridOrigin{1050, 495, 0},
       std::nullopt,
       {{1001, 499}, {1100, 490}, {1249, 471}},
       {{1, 1}, {2, 2}, {2, 3}}},
      {"from the outer corner of row 1, column 1",
       std::nullopt,
       GridOrigin{1000, 500, 0, false, true},
       std::nullopt,
       {{1001, 499}},
       {{1, 1}}},
      // The lower-left corner: row 1's outer edge lies 30 above it.
      {"from the outer lower-left corner",
       std::nullopt,
       GridOrigin{1000, 470, 0, true, true},
       std::nullopt,
       {{1001, 499}, {1001, 471}},
       {{1, 1}, {2, 1}}},
      {"from the centre of the last row, column 1",
       std::nullopt,
       GridOrigin{1050, 480, 0, true},
       std::nullopt,
       {{1001, 499}, {1001, 471}},
       {{1, 1}, {2, 1}}},
      // Without coordinates the outer lower-left corner lies at 0, 0.
      {"without coordinates",
       std::nullopt,
       std::nullopt,
       std::nullopt,
       {{1, 29}, {249, 1}, {150, 20}},
       {{1, 1}, {2, 3}, {2, 3}}},
      // Turned by 90 degrees about the corner, the columns run north and the
      // rows east.
      {"in a turned grid",
       std::nullopt,
       GridOrigin{1000, 500, 90, false, true},
       std::nullopt,
       {{1001, 501}, {1029, 749}, {1015, 549}},
       {{1, 1}, {2, 3}, {2, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelGrid grid = grid_with_origin(c.dis_origin);
    if (c.column_width) {
      grid.column_widths.make_constant(*c.column_width);
    }
    std::vector<Cell> found;
    for (const PlaneCell& cell :
         place_listed_nodes(listed(c.points), grid, place_grid(grid, c.origin))) {
      found.emplace_back(cell.row, cell.column);
    }
    EXPECT_EQ(found, c.cells);
  }
}

// A node given by its layer lies in the middle of the layer at its cell,
// one given by its depth that far below the top.
TEST(PlaceListedNodes, PlacesNodesByTheirLayerOrDepth) {
  ModelGrid grid = grid_with_origin(std::nullopt);
  for (const double surface : {100.0, 50.0, 0.0}) {
    GridSurface values{"surface", "m.dis", {}};
    values.values.make_constant(surface);
    grid.surfaces.push_back(values);
  }
  NodeList list;
  list.name = "nodes.csv";
  list.nodes.push_back(ListedNode{2, 1, 1, 1, 0, 0, 0.0f, 2, {}, false, {}, {}, {}, {}});
  list.nodes.push_back(ListedNode{3, 1, 2, 1, 0, 0, 0.0f, {}, 12.5, false, {}, {}, {}, {}});
  const std::vector<PlaneCell> cells = place_listed_nodes(list, grid, place_grid(grid));
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].elevation, 25.0f);
  EXPECT_EQ(cells[1].elevation, 87.5f);
  list.nodes[0].layer = 3;
  testing::expect_failure([&] { place_listed_nodes(list, grid, place_grid(grid)); },
                          "nodes.csv, line 2: layer 3, but the model has 2 layers");
}

// A row that gives values alone makes no node but names the one a line gives
// its cell, which takes the row's link mark; a cell without one is refused.
TEST(PlaceListedNodes, JoinsRowsOfValuesToTheLinesNodes) {
  NodeList list;
  list.name = "nodes.csv";
  ListedNode shaft;
  shaft.line = 2;
  shaft.plane = 2;
  shaft.row = 1;
  shaft.column = 2;
  shaft.values_only = true;
  shaft.link = true;
  shaft.recharge = 0.5;
  list.nodes = {shaft};
  ModelGrid grid;
  grid.row_count = 2;
  grid.column_count = 2;
  grid.layer_count = 2;
  std::vector<PlaneCell> value_cells;
  EXPECT_TRUE(place_listed_nodes(list, grid, place_grid(grid), &value_cells).empty());
  ASSERT_EQ(value_cells.size(), 1u);
  std::vector<PlaneCell> nodes = {PlaneCell{2, 1, 1, 40.0f, false, 0},
                                  PlaneCell{2, 1, 2, 40.0f, false, 0}};
  join_value_cells(list, value_cells, nodes);
  EXPECT_FALSE(nodes[0].mark);
  EXPECT_TRUE(nodes[1].mark);
  nodes.pop_back();
  testing::expect_failure([&] { join_value_cells(list, value_cells, nodes); },
                          "nodes.csv, line 2: the row gives no elevation, layer or depth, and no "
                          "line gives a node at row 1, column 2 of plane 2: give the node's "
                          "elevation");
}

TEST(PlaceListedNodes, RefusesWhatCannotBePlaced) {
  NodeList two = listed({{1010, 495}, {1020, 498}}, true);
  two.nodes[1].line = 9;
  NodeList by_cell;
  by_cell.name = "nodes.csv";
  by_cell.nodes.push_back(ListedNode{4, 1, 3, 4, 0, 0, 5.0f, {}, {}, false, {}, {}, {}, {}});
  const struct {
    const char* name;
    NodeList list;
    std::optional<GridOrigin> dis_origin;
    std::optional<std::pair<double, double>> origin;
    const char* message;
  } cases[] = {
      {"outside", listed({{999.5, 495}}), std::nullopt, std::pair(1000.0, 500.0),
       "nodes.csv, line 2: x 999.5, y 495 lies outside the grid (x 1000 to 1250, y 470 to 500; "
       "origin: outer corner of cell 1,1 at 1000, 500, from --origin)"},
      {"outside a turned grid", listed({{999.5, 495}}), GridOrigin{1000, 500, 90, false, true},
       std::nullopt,
       "nodes.csv, line 2: x 999.5, y 495 lies outside the grid (corners at (1000, 500), "
       "(1000, 750), (1030, 750), (1030, 500); origin: outer corner of cell 1,1 at 1000, 500, "
       "from m.dis, the grid turned by 90 degrees counterclockwise)"},
      {"a cell outside", by_cell, std::nullopt, std::nullopt,
       "nodes.csv, line 4: row 3, column 4 lies outside the grid of 2 rows and 3 columns"},
      {"two in one cell", two, std::nullopt, std::pair(1000.0, 500.0),
       "nodes.csv, lines 2 and 9: two nodes in row 1, column 1 of plane 1; a cell of a plane "
       "holds one node"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expect_failure(
        [&] {
          const ModelGrid grid = grid_with_origin(c.dis_origin);
          place_listed_nodes(c.list, grid, place_grid(grid, c.origin));
        },
        c.message);
  }
}

} // namespace
} // namespace tubnet
