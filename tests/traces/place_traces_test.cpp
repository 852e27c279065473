#include "traces/place_traces.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

using testing::constant;

// Three rows and four columns of cells 10 m wide, two layers: 100 to 50 and
// 50 to 0. The outer corner of row 1, column 1 lies at 0, 30 unless the DIS
// file's first line places it.
ModelGrid small_grid(std::optional<GridOrigin> origin = std::nullopt) {
  ModelGrid grid;
  grid.dis_name = "m.dis";
  grid.layer_count = 2;
  grid.row_count = 3;
  grid.column_count = 4;
  grid.length_unit = "meters";
  grid.column_widths = constant(10);
  grid.row_heights = constant(10);
  grid.origin = origin;
  grid.surfaces = {{"TOP", "m.dis", constant(100)},
                   {"BOTM 1", "m.dis", constant(50)},
                   {"BOTM 2", "m.dis", constant(0)}};
  return grid;
}

Trace line_of(std::string name, std::vector<TraceVertex> vertices, std::int32_t plane = 1) {
  Trace trace;
  trace.name = std::move(name);
  trace.where = "feature " + std::to_string(plane);
  trace.plane = plane;
  trace.vertices = std::move(vertices);
  return trace;
}

TraceFile file_of(std::vector<Trace> traces) {
  return TraceFile{"lines.geojson", std::move(traces), "", {}};
}

PlacedTraces place(const std::vector<Trace>& traces, std::vector<PlaneCell> listed = {},
                   const ModelGrid& grid = small_grid()) {
  return place_traces(
      {file_of(traces)}, std::move(listed), grid,
      place_grid(grid, grid.origin ? std::nullopt : std::optional(std::pair(0.0, 30.0))));
}

// A node as (plane, row, column, elevation, mark).
using Node = std::tuple<std::int32_t, std::int32_t, std::int32_t, float, bool>;

std::vector<Node> nodes_of(const PlacedTraces& placed) {
  std::vector<Node> nodes;
  for (const PlaneCell& cell : placed.cells) {
    nodes.emplace_back(cell.plane, cell.row, cell.column, cell.elevation, cell.mark);
  }
  return nodes;
}

// Each node at the line's elevation in the middle of its stretch in the
// cell, or at the middle of its layer, or at its depth below the top.
TEST(PlaceTraces, TakesEachNodesElevationAlongTheLine) {
  Trace in_layer = line_of("In layer 2", {{5, 5, {}}, {15, 5, {}}}, 2);
  in_layer.height = TraceHeight{TraceHeight::Kind::layer, 2, 0.0};
  Trace at_depth = line_of("At depth", {{35, 15, {}}, {35, 5, {}}}, 2);
  at_depth.height = TraceHeight{TraceHeight::Kind::depth, 0, 12.5};
  const PlacedTraces placed =
      place({line_of("Passage", {{5, 25, 80}, {25, 25, 60}}), in_layer, at_depth});
  EXPECT_EQ(nodes_of(placed), (std::vector<Node>{{1, 1, 1, 77.5f, false},
                                                 {1, 1, 2, 70.0f, false},
                                                 {1, 1, 3, 62.5f, false},
                                                 {2, 2, 4, 87.5f, false},
                                                 {2, 3, 1, 25.0f, false},
                                                 {2, 3, 2, 25.0f, false},
                                                 {2, 3, 4, 87.5f, false}}));
  EXPECT_EQ(placed.lines,
            (std::vector<std::string>{
                "lines.geojson: feature 1 (Passage): plane 1, 3 cells, 3 nodes added, 20 m long, "
                "from row 1, column 1 to row 1, column 3",
                "lines.geojson: feature 2 (In layer 2): plane 2, 2 cells, 2 nodes added, 10 m "
                "long, from row 3, column 1 to row 3, column 2",
                "lines.geojson: feature 2 (At depth): plane 2, 2 cells, 2 nodes added, 10 m long, "
                "from row 2, column 4 to row 3, column 4"}));
  EXPECT_TRUE(placed.warnings.empty());
}

// Lines that meet share the cell's node, the first line's; a warning tells
// where they meet further apart than 0.5 % of the layer's thickness (0.25 m).
TEST(PlaceTraces, JoinsLinesThatMeetInACell) {
  const PlacedTraces placed = place({line_of("Main", {{5, 15, 70}, {35, 15, 70}}),
                                     line_of("Snapped", {{15, 5, 70.2}, {15, 15, 70.2}}),
                                     line_of("Crossing", {{25, 5, 80}, {25, 25, 80}})});
  EXPECT_EQ(nodes_of(placed), (std::vector<Node>{{1, 1, 3, 80.0f, false},
                                                 {1, 2, 1, 70.0f, false},
                                                 {1, 2, 2, 70.0f, false},
                                                 {1, 2, 3, 70.0f, false},
                                                 {1, 2, 4, 70.0f, false},
                                                 {1, 3, 2, 70.2f, false},
                                                 {1, 3, 3, 80.0f, false}}));
  EXPECT_EQ(placed.warnings,
            std::vector<std::string>{
                "lines.geojson: warning: feature 1 (Main) and feature 1 (Crossing) meet in row 2, "
                "column 3 of plane 1 at the elevations 70 and 80, more than 0.5 % of the layer's "
                "thickness apart; the first stands"});
}

// Cells are found across the tiles the table keeps them in, in a grid far
// wider than a tile, and each plane keeps its own.
TEST(PlaceTraces, JoinsLinesAcrossTheTilesOfAWideGrid) {
  ModelGrid grid = small_grid();
  grid.column_count = 3'000'000;
  const PlacedTraces placed = place({line_of("Long", {{5, 15, 70}, {395, 15, 70}}),
                                     line_of("Crossing", {{165, 5, 80}, {165, 25, 80}}),
                                     line_of("Far", {{29'999'895, 25, 70}, {29'999'995, 25, 70}}),
                                     line_of("Below", {{5, 15, 20}, {395, 15, 20}}, 2)},
                                    {}, grid);
  EXPECT_EQ(placed.cells.size(), 40u + 2u + 11u + 40u);
  EXPECT_EQ(placed.lines[1], "lines.geojson: feature 1 (Crossing): plane 1, 3 cells, 2 nodes "
                             "added, 20 m long, from row 3, column 17 to row 1, column 17");
  EXPECT_EQ(placed.warnings.size(), 1u);
}

// A node of the list in a cell of a line keeps the cell, with its mark: two
// rows with marks, one in each plane, are a shaft where the planes' lines
// meet.
TEST(PlaceTraces, KeepsTheNodesOfTheListAsAShaft) {
  std::vector<PlaneCell> listed = {{1, 2, 2, 60.0f, true, 2}, {2, 2, 2, 20.0f, true, 3}};
  const PlacedTraces placed = place({line_of("Upper", {{5, 15, 70}, {15, 15, 70}}),
                                     line_of("Lower", {{15, 15, 25}, {15, 5, 25}}, 2)},
                                    listed);
  EXPECT_EQ(nodes_of(placed), (std::vector<Node>{{1, 2, 1, 70.0f, false},
                                                 {1, 2, 2, 60.0f, true},
                                                 {2, 2, 2, 20.0f, true},
                                                 {2, 3, 2, 25.0f, false}}));
  EXPECT_TRUE(placed.warnings.empty());
}

// In a grid turned by 90 degrees about its corner at 1000, 500, the columns
// run north and the rows east.
TEST(PlaceTraces, PlacesLinesInATurnedGrid) {
  const PlacedTraces placed = place({line_of("North", {{1005, 505, 70}, {1005, 535, 70}})}, {},
                                    small_grid(GridOrigin{1000, 500, 90, false, true}));
  EXPECT_EQ(nodes_of(placed), (std::vector<Node>{{1, 1, 1, 70.0f, false},
                                                 {1, 1, 2, 70.0f, false},
                                                 {1, 1, 3, 70.0f, false},
                                                 {1, 1, 4, 70.0f, false}}));
}

// A line that lies on an edge of a turned grid, where its coordinates move
// across the edge by a rounding, lies in the cells beyond the edge, as a
// point on it does, whichever way it is drawn.
TEST(PlaceTraces, PlacesALineOnAnEdgeByTheEdgeRule) {
  const ModelGrid grid = small_grid(GridOrigin{512400.3, 5271750.7, 20, false, true});
  const GridPlacement placement = place_grid(grid, std::nullopt);
  const auto vertex = [&](double east, double south) {
    const auto [x, y] = placement.model_point(east, south);
    return TraceVertex{x, y, 70.0};
  };
  const struct {
    const char* name;
    TraceVertex from;
    TraceVertex to;
    std::vector<Node> nodes;
  } cases[] = {
      {"on the edge of rows 1 and 2",
       vertex(2, 10),
       vertex(38, 10),
       {{1, 2, 1, 70.0f, false},
        {1, 2, 2, 70.0f, false},
        {1, 2, 3, 70.0f, false},
        {1, 2, 4, 70.0f, false}}},
      {"on the edge of columns 2 and 3",
       vertex(20, 2),
       vertex(20, 28),
       {{1, 1, 3, 70.0f, false}, {1, 2, 3, 70.0f, false}, {1, 3, 3, 70.0f, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nodes_of(place({line_of("Forth", {c.from, c.to})}, {}, grid)), c.nodes);
    EXPECT_EQ(nodes_of(place({line_of("Back", {c.to, c.from})}, {}, grid)), c.nodes);
  }
}

// Cells of 1 m far from 0 keep their lines apart, as far as the digits of
// the coordinates tell them; beyond, the grid is refused.
TEST(PlaceTraces, PlacesLinesOfAGridFarFromZero) {
  for (const double corner : {5e6, 5e9, 1e11}) {
    SCOPED_TRACE(corner);
    ModelGrid grid = small_grid(GridOrigin{corner, corner, 0, false, true});
    grid.column_widths = constant(1);
    grid.row_heights = constant(1);
    const PlacedTraces placed =
        place({line_of("Middle of row 2",
                       {{corner + 0.5, corner - 1.5, 70}, {corner + 3.5, corner - 1.5, 70}})},
              {}, grid);
    EXPECT_EQ(nodes_of(placed), (std::vector<Node>{{1, 2, 1, 70.0f, false},
                                                   {1, 2, 2, 70.0f, false},
                                                   {1, 2, 3, 70.0f, false},
                                                   {1, 2, 4, 70.0f, false}}));
  }
  ModelGrid far = small_grid(GridOrigin{1e16, 5e6, 0, false, true});
  far.column_widths = constant(1);
  testing::expect_failure(
      [&] {
        place({line_of("Far", {{1e16, 5e6 - 1, 70}, {1e16 + 2, 5e6 - 1, 70}})}, {}, far);
      },
      "m.dis: the grid's corner at x 1e+16, y 5000000 lies so far from 0 that coordinates there "
      "keep too few digits for its smallest cell, 1 m wide; give the grid and the lines "
      "coordinates from a nearer origin");
}

// A file that states its coordinates in degrees is refused wherever the
// grid lies, and a line outside the grid names the file's system.
TEST(PlaceTraces, TellsOfTheFilesCoordinateSystem) {
  const ModelGrid grid = small_grid();
  const GridPlacement placement = place_grid(grid, std::pair(0.0, 30.0));
  const struct {
    const char* crs;
    std::vector<TraceVertex> vertices;
    const char* message;
  } cases[] = {
      {"urn:ogc:def:crs:OGC:1.3:CRS84",
       {{15.2, 7.1, 70}, {15.3, 7.1, 70}},
       "lines.geojson: the file's coordinates are degrees of longitude and latitude (its crs is "
       "urn:ogc:def:crs:OGC:1.3:CRS84): export the layer in the model's projected coordinates"},
      {"urn:ogc:def:crs:EPSG::4326",
       {{15.2, 7.1, 70}, {15.3, 7.1, 70}},
       "lines.geojson: the file's coordinates are degrees of longitude and latitude (its crs is "
       "urn:ogc:def:crs:EPSG::4326): export the layer in the model's projected coordinates"},
      {"urn:ogc:def:crs:EPSG::31256",
       {{105, 5, 70}, {115, 5, 70}},
       "lines.geojson: feature 1 (Far) lies wholly outside the grid (x 0 to 40, y 0 to 30; "
       "origin: outer corner of cell 1,1 at 0, 30, from --origin) (the file's crs: "
       "urn:ogc:def:crs:EPSG::31256)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crs);
    TraceFile file = file_of({line_of("Far", c.vertices)});
    file.crs = c.crs;
    testing::expect_failure([&] { place_traces({file}, {}, grid, placement); }, c.message);
  }
}

// What looks like a fault of the drawing is told: a spike that turns the
// line back, and a step between neighbouring nodes of more than a layer.
TEST(PlaceTraces, TellsOfSpikesAndStepsAlongALine) {
  const PlacedTraces spike =
      place({line_of("Spike", {{5, 25, 70}, {35, 25, 70}, {15, 25.01, 70}})});
  EXPECT_EQ(spike.warnings,
            std::vector<std::string>{"lines.geojson: warning: feature 1 (Spike): the line turns "
                                     "back on itself at vertex 2; a spike of digitising adds a "
                                     "passage out and back there: check the vertex"});
  const PlacedTraces step =
      place({line_of("Step", {{5, 25, 99}, {10, 25, 99}, {10.01, 25, 1}, {25, 25, 1}})});
  EXPECT_EQ(step.warnings,
            std::vector<std::string>{"lines.geojson: warning: feature 1 (Step): the line steps "
                                     "from the elevation 99 at row 1, column 1 to 1 at row 1, "
                                     "column 2, more than the thickness of layer 2 there (50): "
                                     "check the elevations (a depth given as one?)"});
  EXPECT_TRUE(place({line_of("Even", {{5, 25, 80}, {35, 25, 60}})}).warnings.empty());
  // Round a block of cells, down to 40 m where it crosses its own start.
  const PlacedTraces loop = place(
      {line_of("Loop", {{15, 25, 80}, {25, 25, 80}, {25, 15, 80}, {15, 15, 80}, {15, 28, 40}})});
  EXPECT_EQ(loop.warnings,
            std::vector<std::string>{"lines.geojson: warning: feature 1 (Loop) comes back to row "
                                     "1, column 2 at the elevation 52.307693, where it passed at "
                                     "80 before: the cell keeps one node, at 80; a passage over "
                                     "another needs a line, and a plane, of its own"});
}

TEST(PlaceTraces, CutsOffWhatLiesOutside) {
  const PlacedTraces placed = place({line_of("Out and in", {{-20, 25, 70}, {15, 25, 70}})});
  EXPECT_EQ(nodes_of(placed),
            (std::vector<Node>{{1, 1, 1, 70.0f, false}, {1, 1, 2, 70.0f, false}}));
  EXPECT_EQ(placed.warnings,
            std::vector<std::string>{"lines.geojson: warning: feature 1 (Out and in) leaves the "
                                     "grid; its stretch outside is cut off"});
}

TEST(PlaceTraces, RefusesLinesThatCannotBePlaced) {
  Trace deep = line_of("Deep", {{5, 5, {}}, {15, 5, {}}});
  deep.height = TraceHeight{TraceHeight::Kind::layer, 3, 0.0};
  const ModelGrid far_away = small_grid(GridOrigin{512400, 5271750, 0, false, true});
  const struct {
    const char* name;
    Trace trace;
    ModelGrid grid;
    const char* message;
  } cases[] = {
      {"wholly outside", line_of("Far", {{105, 5, 70}, {115, 5, 70}}), small_grid(),
       "lines.geojson: feature 1 (Far) lies wholly outside the grid (x 0 to 40, y 0 to 30; "
       "origin: outer corner of cell 1,1 at 0, 30, from --origin)"},
      {"in degrees", line_of("Degrees", {{15.2, 47.1, 70}, {15.3, 47.1, 70}}), far_away,
       "lines.geojson: every x lies within 180 and every y within 90 of 0, as degrees of "
       "longitude and latitude do, but the grid lies at x 512400 to 512440, y 5271720 to "
       "5271750: export the layer in the model's projected coordinates"},
      // A line across the grid from far beyond: no cell could be told.
      {"far beyond the grid", line_of("Far", {{-1.7e308, 5, 70}, {1.7e308, 5, 70}}), small_grid(),
       "lines.geojson: feature 1 (Far): vertex 1 at x -1.7e+308, y 5 lies more than a million "
       "times the grid's size away from it; check the coordinates"},
      {"a layer the model lacks", deep, small_grid(),
       "lines.geojson: feature 1 (Deep): layer 3, but the model has 2 layers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expect_failure([&] { place({c.trace}, {}, c.grid); }, c.message);
  }
}

} // namespace
} // namespace tubnet
