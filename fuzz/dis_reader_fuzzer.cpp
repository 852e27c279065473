// Reads any bytes as a DIS file, as tubnet-input and tubnet-cfp --model read
// one, in a scratch working folder. A read must return a grid whose arrays
// hold their cells, or end with one line naming the problem.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "modflow/read_model_grid.h"
#include "text/failure.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  work_in_scratch_folder("tubnet-dis-fuzz-");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Inputs that declare any size: memory and time must follow the bytes read.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream("m.dis", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));
  try {
    const tubnet::ModelGrid grid = tubnet::read_model_grid("m.dis");
    if (grid.surfaces.size() != static_cast<std::size_t>(grid.layer_count) + 1) {
      std::abort();
    }
    for (const tubnet::GridSurface& surface : grid.surfaces) {
      // Cells of every surface can be read, however many the grid declares.
      volatile double sum = 0.0;
      sum = sum + surface.at(1, 1, grid.column_count) +
            surface.at(grid.row_count, grid.column_count, grid.column_count) +
            surface.at((grid.row_count + 1) / 2, (grid.column_count + 1) / 2, grid.column_count);
    }
  } catch (const tubnet::Failure& failure) {
    expect_one_line(failure, ""); // it may name any file of the model
  }
  return 0;
}
