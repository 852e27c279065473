// Times the reading of a model's listing as tubnet-view reads it with
// --results: every result block and time summary in one pass, the last step
// kept; prints the seconds and what was read.
//
//   time_results LISTING

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "results/cfp_results.h"
#include "text/byte_source.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: time_results LISTING\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    tubnet::FileSource listing(argv[1]);
    const tubnet::CfpResults results = tubnet::read_cfp_results(argv[1], listing, std::nullopt);
    const auto read = std::chrono::steady_clock::now();
    std::printf("read %.3f s: %zu time steps, %zu nodes\n",
                std::chrono::duration<double>(read - start).count(), results.series.steps.size(),
                results.nodes.size());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
