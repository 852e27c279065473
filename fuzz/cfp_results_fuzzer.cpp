// Reads any bytes as a model's listing file, for the last result block and
// for that of stress period 1, time step 1. A read must return a block whose
// rows are numbered in order, or end with one line naming the problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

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
      const tubnet::CfpResults results = tubnet::read_cfp_results("m.lst", source, step);
      if (results.series.steps.empty() || (step && results.step != *step)) {
        std::abort();
      }
    } catch (const tubnet::Failure& failure) {
      expect_one_line(failure, "m.lst");
    }
  }
  return 0;
}
