/*
 * Checks that a node reference, given as a name or as a point, is turned into a row, column and
 * plane. The sources are built in memory, with the list's rows and their placed cells filled in by
 * hand. Each case parses its text into a NodeReference and hands that to resolve_node_references,
 * which sets the cell or throws a Failure. Parsing must succeed in the refused cases too, so that
 * the failure comes from the lookup.
 */
#include "sources/node_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

using testing::constant;

// A grid of three rows and four columns of 10 m, its corner at 0, 30, and a
// list of two rows named, one of them giving values alone.
ReadSources named_nodes() {
  ReadSources sources;
  sources.grid.row_count = 3;
  sources.grid.column_count = 4;
  sources.grid.layer_count = 1;
  sources.grid.column_widths = constant(10);
  sources.grid.row_heights = constant(10);
  sources.placement = place_grid(sources.grid, std::pair(0.0, 30.0));
  sources.list.name = "nodes.csv";
  ListedNode shaft;
  shaft.line = 2;
  shaft.name = "Shaft";
  ListedNode spring;
  spring.line = 3;
  spring.name = "spring";
  sources.list.nodes = {shaft, spring};
  sources.listed = {PlaneCell{1, 2, 3, 50.0f, false, 2}};
  sources.value_cells = {PlaneCell{2, 3, 1, NO_NODE, false, 3}};
  return sources;
}

TEST(NodeNames, FindsTheCellOfANameOrAPoint) {
  const ReadSources sources = named_nodes();
  const struct {
    const char* text;
    std::int32_t row, column, plane;
  } cases[] = {
      {"shaft", 2, 3, 1},
      {"Spring", 3, 1, 2},
      {"XY:35,5,2", 3, 4, 2},
  };
  // For XY:35,5,2, x 35 falls in the fourth column of 10 m, and y 5 lies 25 below the top edge at
  // 30, so in row 3. The names differ from the list's in case, which must not matter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NodeReference reference{"--series", c.text};
    ASSERT_TRUE(parse_node_reference(c.text, reference));
    resolve_node_references({&reference}, &sources, "tubnet-view");
    EXPECT_EQ(reference.row, c.row);
    EXPECT_EQ(reference.column, c.column);
    EXPECT_EQ(reference.plane, c.plane);
  }
}

TEST(NodeNames, RefusesANameOrPointItCannotFind) {
  ReadSources twice = named_nodes();
  twice.list.nodes[1].name = "shaft";
  const ReadSources sources = named_nodes();
  // The grid and the placed cells stay and the named rows go, so the refusal must read the same as
  // with no sources at all.
  const ReadSources without_list = [] {
    ReadSources read = named_nodes();
    read.list = NodeList{};
    return read;
  }();
  const struct {
    const char* text;
    const ReadSources* sources;
    const char* message;
  } cases[] = {
      {"sink", &sources, "tubnet-cfp: --output-node sink: no row of nodes.csv is named \"sink\""},
      {"shaft", &twice,
       "tubnet-cfp: --output-node shaft: lines 2 and 3 of nodes.csv are both named \"shaft\""},
      {"shaft", &without_list,
       "tubnet-cfp: --output-node shaft: a node named \"shaft\" needs the node list that names "
       "it (--nodes with --model, or the record of the sources)"},
      {"shaft", nullptr,
       "tubnet-cfp: --output-node shaft: a node named \"shaft\" needs the node list that names "
       "it (--nodes with --model, or the record of the sources)"},
      {"XY:45,5,1", &sources,
       "tubnet-cfp: --output-node XY:45,5,1: x 45, y 5 lies outside the grid (x 0 to 40, y 0 to "
       "30; origin: outer corner of cell 1,1 at 0, 30, from --origin)"},
      {"XY:5,5,1", nullptr,
       "tubnet-cfp: --output-node XY:5,5,1: a point needs the model (--model, or the record of "
       "the sources)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NodeReference reference{"--output-node", c.text};
    ASSERT_TRUE(parse_node_reference(c.text, reference));
    testing::expect_failure([&] { resolve_node_references({&reference}, c.sources, "tubnet-cfp"); },
                            c.message);
  }
}

} // namespace
} // namespace tubnet
