#include "view/network_geojson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "test_support.h"
#include "text/commit_files.h"

namespace tubnet {
namespace {

using testing::constant;

// A row of three nodes 10 m apart, its grid's corner at 1000, 2010, read
// back as a GIS reads it: every node a point at its cell's centre and
// elevation, every tube a line between its nodes, with what the lines give
// them and null where they give nothing.
TEST(NetworkGeoJson, HoldsEveryNodeAndTubeInTheModelsCoordinates) {
  const testing::ScopedWorkFolder folder;
  const ModelState model =
      testing::build_network(testing::input_text(1, 3, {100, 0}, {{"50 40 30"}}));
  ModelGrid grid;
  grid.row_count = 1;
  grid.column_count = 3;
  grid.layer_count = 1;
  grid.column_widths = constant(10);
  grid.row_heights = constant(10);
  const std::optional<PlanGeometry> geometry =
      plans_geometry(model, &grid, std::pair(1000.0, 2010.0));
  ASSERT_TRUE(geometry);
  NetworkValues values;
  values.lines.emplace_back().label = "feature 1 (Main \"passage\")";
  values.tubes.assign(3, TubeValues{});
  values.tubes[1].line = 0;
  values.tubes[1].pipe[0] = 0.75;
  values.nodes.assign(4, NodeValues{});
  values.nodes[3].name = "spring";
  values.nodes[3].head = 98.5;
  const PlaneOfNode plane_of(model);
  TextFileWriter file(NETWORK_GEOJSON_FILE_NAME);
  write_network_geojson(file, model, plane_of, *geometry, nullptr, &values);
  (void)commit_files({&file});
  const nlohmann::json read = nlohmann::json::parse(testing::read_file(NETWORK_GEOJSON_FILE_NAME));
  const nlohmann::json& features = read.at("features");
  ASSERT_EQ(features.size(), 5u);
  EXPECT_EQ(features[0]["geometry"]["coordinates"], nlohmann::json::parse("[1005, 2005, 50]"));
  EXPECT_EQ(features[2]["properties"]["name"], "spring");
  EXPECT_EQ(features[2]["properties"]["head"], 98.5);
  EXPECT_TRUE(features[1]["properties"]["head"].is_null());
  const nlohmann::json& tube = features[3];
  EXPECT_EQ(tube["geometry"]["type"], "LineString");
  EXPECT_EQ(tube["properties"]["diameter"], 0.75);
  EXPECT_EQ(tube["properties"]["line"], "feature 1 (Main \"passage\")");
  EXPECT_TRUE(features[4]["properties"]["line"].is_null());
}

} // namespace
} // namespace tubnet
