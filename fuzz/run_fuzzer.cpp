// Runs every stage on any bytes as INPUT.DAT, in a scratch working folder.
// A run must end in one of three ways, and a finished network must hang
// together: every tube listed by both its nodes, with its number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "model/model_state.h"
#include "report/write_control_listing.h"
#include "run/fatal_error_report.h"
#include "run/run_sequence.h"
#include "text/failure.h"

namespace {

// The tube column that `node` keeps for `other`, or 0 when it lists no such neighbour.
std::int32_t tube_to(const tubnet::NodeRow& node, std::int32_t other) {
  for (int column = tubnet::NB1; column < tubnet::NB1 + tubnet::NEIGHBOUR_COLUMNS; ++column) {
    if (node[column] == other) {
      return node[column + (tubnet::TB1 - tubnet::NB1)];
    }
  }
  return 0;
}

void verify_network(const tubnet::ModelState& model) {
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const tubnet::TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const std::int32_t begin = tube[1];
    const std::int32_t end = tube[2];
    if (tube[0] != t || begin < 1 || end < 1 || begin > model.node_count ||
        end > model.node_count || begin == end ||
        tube_to(model.node_table[static_cast<std::size_t>(begin)], end) != t ||
        tube_to(model.node_table[static_cast<std::size_t>(end)], begin) != t) {
      std::abort();
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::random_device random;
  const auto folder =
      std::filesystem::temp_directory_path() / ("tubnet-fuzz-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tubnet::MemorySource input(std::string_view(reinterpret_cast<const char*>(data), size));
  tubnet::ModelState model;
  try {
    tubnet::run_stages(model, input);
    verify_network(model);
    std::filesystem::remove(tubnet::LISTING_FILE_NAME);
  } catch (const tubnet::FatalErrorReported&) {
    std::filesystem::remove(tubnet::ERROR_FILE_NAME);
  } catch (const tubnet::Failure& failure) {
    const std::string_view message = failure.what();
    if (message.empty() || message.find('\n') != std::string_view::npos ||
        !message.starts_with("INPUT.DAT")) {
      std::abort();
    }
  }
  return 0;
}
