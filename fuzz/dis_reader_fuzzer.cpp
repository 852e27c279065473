// Reads any bytes as a DIS file, as tubnet-input and tubnet-cfp --model read
// one, in a scratch working folder. A read must return a grid whose arrays
// hold their cells, or end with one line naming the problem.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "modflow/fortran_number.h"
#include "modflow/model_text_file.h"
#include "modflow/read_model_grid.h"
#include "modflow/record_words.h"
#include "text/failure.h"

#include "fuzz_support.h"

namespace {

// A grid of millions of cells, declared in a few bytes, rightly takes more
// than a fuzzing unit may; its arrays are read by the same code as small ones.
bool within_budget(std::string_view input) {
  constexpr double CELL_BUDGET = 4e6;
  std::size_t start = 0;
  while (start < input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view line = input.substr(start, end - start);
    start = end + 1;
    if (tubnet::is_comment_line(line)) {
      continue;
    }
    // Every surface (one more than the layers) may take a cell each.
    const std::vector<std::string> words = tubnet::record_words(line);
    std::int32_t layers = 0;
    std::int32_t rows = 0;
    std::int32_t columns = 0;
    return words.size() < 3 || !tubnet::parse_fortran_integer(words[0], layers) ||
           !tubnet::parse_fortran_integer(words[1], rows) ||
           !tubnet::parse_fortran_integer(words[2], columns) ||
           static_cast<double>(rows) * columns * (std::max(layers, 0) + 1.0) <= CELL_BUDGET;
  }
  return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  work_in_scratch_folder("tubnet-dis-fuzz-");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!within_budget(text)) {
    return 0;
  }
  std::ofstream("m.dis", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
  try {
    const tubnet::ModelGrid grid = tubnet::read_model_grid("m.dis");
    if (grid.surfaces.size() != static_cast<std::size_t>(grid.layer_count) + 1) {
      std::abort();
    }
    for (const tubnet::GridSurface& surface : grid.surfaces) {
      // Every cell of every surface can be read.
      volatile double sum = 0.0;
      for (std::int32_t i = 1; i <= grid.row_count; ++i) {
        sum = sum + surface.at(i, grid.column_count, grid.column_count);
      }
    }
  } catch (const tubnet::Failure& failure) {
    expect_one_line(failure, ""); // it may name any file of the model
  }
  return 0;
}
