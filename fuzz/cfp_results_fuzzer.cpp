// Reads any bytes as a model's listing file, for the last result block with
// the series of the heads of nodes 1 and 2, and for the block of stress
// period 1, time step 1. A read must return the block asked for and a series
// of every step with the heads asked for and fixed heads among the block's
// nodes, or end with one line naming the problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "results/cfp_results.h"
#include "text/byte_source.h"
#include "text/failure.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::optional<tubnet::ModelStep>& step :
       {std::optional<tubnet::ModelStep>(), std::optional(tubnet::ModelStep{1, 1})}) {
    tubnet::MemorySource source(text);
    try {
      const tubnet::CfpResults results = tubnet::read_cfp_results(
          "m.lst", source, step, step ? std::vector<std::int32_t>{} : std::vector{1, 2});
      if (results.series.steps.empty() || (step && results.step != *step)) {
        std::abort();
      }
      for (const tubnet::SeriesStep& series_step : results.series.steps) {
        if (series_step.heads.size() != results.series.head_nodes.size()) {
          std::abort();
        }
        for (const auto& [node, flow] : series_step.fixed_flows) {
          if (node < 1 || static_cast<std::size_t>(node) > results.nodes.size()) {
            std::abort();
          }
        }
      }
    } catch (const tubnet::Failure& failure) {
      expect_one_line(failure, "m.lst");
    }
  }
  return 0;
}
