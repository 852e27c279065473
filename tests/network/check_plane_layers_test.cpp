#include "network/check_plane_layers.h"

#include <gtest/gtest.h>

#include "network/number_nodes.h"
#include "test_support.h"

namespace tubnet {
namespace {

using testing::input_text;

// Surfaces 100, 80, 50, 20: elevations 90, 60 and 30 lie in layers 1, 2 and 3.
ModelState numbered(std::vector<std::vector<std::string>> planes, int rows, int columns) {
  ModelState model = testing::read_model(input_text(rows, columns, {100, 80, 50, 20}, planes));
  number_nodes(model);
  return model;
}

TEST(CheckPlaneLayers, PassesNodesOfConsecutivePlanesInOtherLayers) {
  const std::vector<std::vector<std::vector<std::string>>> cases = {
      {{"30 90"}, {"90 30"}},              // layer 3 over 1, and 1 over 3
      {{"60 -999"}, {"-999 60"}},          // nodes in one plane only
      {{"60 60"}, {"-999 30"}, {"60 60"}}, // planes 1 and 3 alike are never compared
  };
  for (const auto& planes : cases) {
    const ModelState model = numbered(planes, 1, 2);
    EXPECT_NO_THROW(check_plane_layers(model)) << planes[0][0];
  }
}

TEST(CheckPlaneLayers, ReportsTheFirstCellInPairRowColumnOrder) {
  struct Case {
    std::vector<std::vector<std::string>> planes;
    std::int32_t row;
    std::int32_t column;
    std::int32_t upper_plane;
  };
  const Case cases[] = {
      {{{"-999 -999", "-999 60"}, {"-999 -999", "30 60"}}, 2, 2, 2},
      // planes 2 and 3 clash in row 1, planes 1 and 2 in row 2: the pair 1, 2 comes first
      {{{"90 -999", "-999 30"}, {"60 -999", "-999 30"}, {"60 -999", "-999 -999"}}, 2, 2, 2},
      {{{"-999 60", "60 -999"}, {"-999 60", "60 -999"}}, 1, 2, 2},
      {{{"90 90", "90 90"}, {"60 60", "60 60"}, {"30 30", "60 30"}}, 2, 1, 3},
  };
  for (const Case& c : cases) {
    const ModelState model = numbered(c.planes, 2, 2);
    EXPECT_EQ(testing::inconsistency_of([&] { check_plane_layers(model); }),
              (InputInconsistency{"TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL", LAYOUT_CELL,
                                  c.row, c.column, c.upper_plane}));
  }
}

} // namespace
} // namespace tubnet
