#include "folder_network/node_reference.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tubnet {
namespace {

// A node of each form, read and found in a network of two rows whose nodes
// are 1 and 2 in row 1 and 3 in row 2.
TEST(NodeReference, NamesANodeByItsNumberOrItsCell) {
  const ModelState model =
      testing::build_network(testing::input_text(2, 2, {100, 0}, {{"50 50", "-999 50"}}));
  const struct {
    const char* text;
    bool read;
    std::int32_t node; // 0 for a failure
    const char* message;
  } cases[] = {
      {"2", true, 2, nullptr},
      {"2,2,1", true, 3, nullptr},
      {"4", true, 0, "tubnet-view: --series names node 4, but the network has 3 nodes"},
      {"2,1,1", true, 0, "tubnet-view: --series 2,1,1: plane 1 has no node in row 2, column 1"},
      {"9,9,9", true, 0, "tubnet-view: --series 9,9,9: plane 9 has no node in row 9, column 9"},
      {"0", false, 0, nullptr},
      {"1,2", false, 0, nullptr},
      {"1,x,1", false, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NodeReference reference{"--series", c.text};
    ASSERT_EQ(parse_node_reference(c.text, reference), c.read);
    if (!c.read) {
      continue;
    }
    if (c.message == nullptr) {
      EXPECT_EQ(node_of(reference, model, "tubnet-view"), c.node);
    } else {
      testing::expect_failure([&] { node_of(reference, model, "tubnet-view"); }, c.message);
    }
  }
}

// A name and a point are read as they stand; the list or the model finds
// their cells.
TEST(NodeReference, ReadsANameOrAPoint) {
  NodeReference reference{"--series", ""};
  ASSERT_TRUE(parse_node_reference("swallow hole", reference));
  EXPECT_EQ(reference.name, "swallow hole");
  EXPECT_TRUE(reference.unresolved());
  ASSERT_TRUE(parse_node_reference("xy:512350.5,5270250,2", reference));
  EXPECT_TRUE(reference.name.empty());
  EXPECT_EQ(reference.point, std::pair(512350.5, 5270250.0));
  EXPECT_EQ(reference.plane, 2);
  EXPECT_TRUE(reference.unresolved());
  for (const char* text : {"XY:1,2", "XY:1,2,0", "12a", "-3", "spring,2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parse_node_reference(text, reference));
  }
}

} // namespace
} // namespace tubnet
