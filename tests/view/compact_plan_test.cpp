#include "view/compact_plan.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"
#include "text/commit_files.h"
#include "text/text_file_writer.h"

namespace tubnet {
namespace {

using testing::read_file;

std::string compact_plan_of(const ModelState& model, const PlanGeometry& geometry) {
  testing::ScopedWorkFolder folder;
  std::vector<std::int32_t> tubes;
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    tubes.push_back(t);
  }
  TextFileWriter file("PLAN.SVG");
  put_compact_plan(file, model, geometry, 1, model.node_count + 1, tubes);
  EXPECT_TRUE(commit_files({&file}).empty());
  return read_file("PLAN.SVG");
}

// Tubes in a line make one run; nodes of one colour side by side in a row one
// bar, broken where a cell is empty or the layer changes.
TEST(CompactPlan, JoinsRunsOfTubesAndOfNodes) {
  const ModelState model = testing::build_network(testing::input_text(
      3, 4, {100, 50, 0}, {{"80 80 80 -999", "-999 80 20 -999", "80 -999 80 80"}}));
  EXPECT_EQ(compact_plan_of(model, cell_geometry(3, 4)),
            "<path fill=\"none\" stroke=\"#303030\" stroke-width=\"0.2\" d=\""
            "M0.5 0.5H2.5M1.5 1.5H2.5M2.5 2.5H3.5M1.5 0.5V1.5M2.5 0.5V2.5\"/>\r\n"
            "<path fill=\"none\" stroke=\"#4e79a7\" stroke-width=\"0.6\" d=\""
            "M0.2 0.5H2.8M1.2 1.5H1.8M0.2 2.5H0.8M2.2 2.5H3.8\"/>\r\n"
            "<path fill=\"none\" stroke=\"#f28e2b\" stroke-width=\"0.6\" d=\"M2.2 1.5H2.8\"/>\r\n");
}

// In the model's units, cells of their own widths: columns 10, 20, 10 and 40
// wide, rows 5 high.
TEST(CompactPlan, DrawsCellsAtTheirWidths) {
  const ModelState model =
      testing::build_network(testing::input_text(1, 4, {100, 0}, {{"80 80 80 -999"}}));
  PlanGeometry geometry = cell_geometry(1, 4);
  geometry.columns = PlanAxis({0, 10, 30, 40, 80});
  geometry.rows = PlanAxis({0, 5});
  geometry.in_model_units = true;
  EXPECT_EQ(compact_plan_of(model, geometry),
            "<path fill=\"none\" stroke=\"#303030\" stroke-width=\"1\" d=\"M5 2.5H35\"/>\r\n"
            "<path fill=\"none\" stroke=\"#4e79a7\" stroke-width=\"3\" d=\"M2 2.5H38\"/>\r\n");
}

} // namespace
} // namespace tubnet
