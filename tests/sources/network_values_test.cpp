#include "sources/network_values.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

using testing::constant;

// Three rows and four columns of cells 10 m wide, two layers, 100 to 50 to
// 0, the outer corner of row 1, column 1 at 0, 30; with two lines in plane 1
// at 80 m:
// - A along row 1 from column 1 to 4, its diameter 1 at its start and 3 at
//   its end;
// - B down column 3 from row 2 to 3, of diameter 0.7 and exchange 4;
// and a row of the list naming the node of row 3, column 3 with a head and
// a recharge share.
ReadSources two_lines() {
  ReadSources sources;
  ModelGrid& grid = sources.grid;
  grid.dis_name = "m.dis";
  grid.layer_count = 2;
  grid.row_count = 3;
  grid.column_count = 4;
  grid.column_widths = constant(10);
  grid.row_heights = constant(10);
  grid.surfaces = {{"TOP", "m.dis", constant(100)},
                   {"BOTM 1", "m.dis", constant(50)},
                   {"BOTM 2", "m.dis", constant(0)}};
  sources.placement = place_grid(grid, std::pair(0.0, 30.0));
  Trace a;
  a.where = "feature 1";
  a.name = "A";
  a.vertices = {{0, 25, 80}, {40, 25, 80}};
  a.vertex_diameters = {1, 3};
  Trace b;
  b.where = "feature 2";
  b.name = "B";
  b.vertices = {{25, 15, 80}, {25, 5, 80}};
  b.values[ConduitValue::diameter] = 0.7;
  b.values[ConduitValue::exchange] = 4;
  sources.files = {TraceFile{"lines.geojson", {a, b}, "", {}}};
  sources.list.name = "nodes.csv";
  ListedNode spring;
  spring.line = 2;
  spring.plane = 1;
  spring.row = 3;
  spring.column = 3;
  spring.values_only = true;
  spring.head = 70;
  spring.recharge = 0.5;
  spring.name = "spring";
  sources.list.nodes = {spring};
  sources.value_cells = {PlaneCell{1, 3, 3, NO_NODE, false, 2}};
  sources.placed = place_traces(sources.files, {}, grid, sources.placement, CellPasses::kept);
  return sources;
}

const std::vector<float> SURFACES = {100, 50, 0};

// Each tube by its two nodes (the lower number first).
std::map<std::pair<std::int32_t, std::int32_t>, TubeValues>
tubes_by_nodes(const ModelState& model, const NetworkValues& values) {
  std::map<std::pair<std::int32_t, std::int32_t>, TubeValues> tubes;
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    tubes[std::minmax(tube[1], tube[2])] = values.tubes[static_cast<std::size_t>(t)];
  }
  return tubes;
}

TEST(NetworkValues, GivesEachTubeItsLinesValues) {
  const ReadSources sources = two_lines();
  // Nodes 1 to 4 along row 1 (A), 5 and 6 down column 3 (B).
  const ModelState model = testing::build_network(testing::input_text(
      3, 4, SURFACES, {{"80 80 80 80", "-999 -999 80 -999", "-999 -999 80 -999"}}));
  const NetworkValues values = network_values(model, sources, "INPUT.DAT");
  const auto tubes = tubes_by_nodes(model, values);
  ASSERT_EQ(tubes.size(), 5u);
  // Along A, the diameter at the tube's middle: 10, 20 and 30 m of 40.
  EXPECT_EQ(tubes.at({1, 2})[ConduitValue::diameter], 1.5);
  EXPECT_EQ(tubes.at({2, 3})[ConduitValue::diameter], 2.0);
  EXPECT_EQ(tubes.at({3, 4})[ConduitValue::diameter], 2.5);
  EXPECT_FALSE(tubes.at({1, 2}).joins);
  // From A to B: the first line's, at its node, 25 m along.
  EXPECT_EQ(tubes.at({3, 5}).line, 0);
  EXPECT_TRUE(tubes.at({3, 5}).joins);
  EXPECT_EQ(tubes.at({3, 5})[ConduitValue::diameter], 2.25);
  EXPECT_EQ(tubes.at({5, 6}).line, 1);
  EXPECT_EQ(tubes.at({5, 6})[ConduitValue::diameter], 0.7);
  EXPECT_FALSE(tubes.at({5, 6})[ConduitValue::roughness]);
  EXPECT_EQ(values.tubes_of_line, (std::vector<std::int32_t>{4, 1}));
  // Node 3 is A's first, so A's exchange (none); the list's row gives node 6
  // its head and share, and B its exchange.
  EXPECT_FALSE(values.nodes[3].exchange);
  EXPECT_EQ(values.nodes[5].exchange, 4.0);
  EXPECT_EQ(values.nodes[6].exchange, 4.0);
  EXPECT_EQ(values.nodes[6].head, 70.0);
  EXPECT_EQ(values.nodes[6].recharge, 0.5);
  EXPECT_EQ(values.nodes[6].name, "spring");
}

// A line that turns back beside itself passes two neighbouring cells far
// apart along it: the tube between them takes the mean of the line's values
// at the two, not its value halfway along.
TEST(NetworkValues, GivesATubeAcrossAUTurnTheValuesAtItsEnds) {
  ReadSources sources = two_lines();
  Trace u;
  u.where = "feature 1";
  u.name = "U";
  u.vertices = {{5, 25, 80}, {35, 25, 80}, {35, 15, 80}, {5, 15, 80}};
  u.vertex_diameters = {1, 3, 3, 1};
  sources.files = {TraceFile{"lines.geojson", {u}, "", {}}};
  sources.list = NodeList{};
  sources.value_cells.clear();
  sources.placed =
      place_traces(sources.files, {}, sources.grid, sources.placement, CellPasses::kept);
  // Nodes 1 to 4 along row 1, 5 to 8 back along row 2.
  const ModelState model = testing::build_network(
      testing::input_text(3, 4, SURFACES, {{"80 80 80 80", "80 80 80 80", "-999 -999 -999 -999"}}));
  const auto tubes = tubes_by_nodes(model, network_values(model, sources, "INPUT.DAT"));
  // The line's vertices lie 0, 30, 40 and 70 m along it. Across the U at its
  // ends: node 1 lies 2.5 m along it and node 5 67.5 m, both at a diameter of
  // 1 + 2 * 2.5 / 30; halfway along, 35 m, it would be 3.
  EXPECT_DOUBLE_EQ(*tubes.at({1, 5})[ConduitValue::diameter], 1.0 + 2.0 * 2.5 / 30);
  // Along it, halfway between the nodes: 6.25 m.
  EXPECT_DOUBLE_EQ(*tubes.at({1, 2})[ConduitValue::diameter], 1.0 + 2.0 * 6.25 / 30);
}

// An INPUT.DAT that the sources do not give is refused: their values would
// go to other nodes.
TEST(NetworkValues, RefusesAnInputWrittenFromOtherSources) {
  const ReadSources sources = two_lines();
  const struct {
    const char* name;
    std::vector<std::string> plane;
    std::string message;
  } cases[] = {
      {"a node less",
       {"80 80 80 80", "-999 -999 80 -999", "-999 -999 -999 -999"},
       "lines.geojson: feature 2 (B) gives a node at row 3, column 3 of plane 1, where INPUT.DAT "
       "has none: it was not written from these sources; write it again with tubnet-input"},
      {"another elevation",
       {"80 80 80 80", "-999 -999 80 -999", "-999 -999 79 -999"},
       "lines.geojson: feature 2 (B) gives the node at row 3, column 3 of plane 1 the elevation "
       "80, INPUT.DAT 79: it was not written from these sources; write it again with "
       "tubnet-input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ModelState model = testing::build_network(testing::input_text(3, 4, SURFACES, {c.plane}));
    testing::expect_failure([&] { network_values(model, sources, "INPUT.DAT"); }, c.message);
  }
}

} // namespace
} // namespace tubnet
