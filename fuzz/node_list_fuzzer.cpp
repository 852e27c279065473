// Reads any bytes as a node list. A read must return the nodes it found, each
// in a plane from 1 and not at tubnet's -999, or end with one line naming
// the problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "node_list/node_list.h"
#include "text/byte_source.h"
#include "text/failure.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tubnet::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const tubnet::NodeList list = tubnet::read_node_list("nodes.csv", source);
    for (const tubnet::ListedNode& node : list.nodes) {
      if (node.plane < 1 || node.elevation == -999.0f || node.line < 2) {
        std::abort();
      }
    }
  } catch (const tubnet::Failure& failure) {
    expect_one_line(failure, "nodes.csv");
  }
  return 0;
}
