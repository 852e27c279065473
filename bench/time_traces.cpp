// Times the stages of placing conduits drawn as lines in a model: reading
// the model's grid, reading the trace file, and placing its lines cell by
// cell; prints the seconds of each and what the placing gave.
//
//   time_traces MODEL TRACES

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "modflow/grid_placement.h"
#include "modflow/read_model_grid.h"
#include "text/byte_source.h"
#include "traces/place_traces.h"
#include "traces/read_traces.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: time_traces MODEL TRACES\n");
    return 2;
  }
  try {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
      return std::chrono::duration<double>(to - from).count();
    };
    const auto start = Clock::now();
    const tubnet::ModelGrid grid = tubnet::read_model_grid(argv[1]);
    const auto grid_read = Clock::now();
    tubnet::FileSource source(argv[2]);
    const tubnet::TraceFile file = tubnet::read_traces(argv[2], source);
    const auto traces_read = Clock::now();
    const tubnet::PlacedTraces placed =
        tubnet::place_traces({file}, {}, grid, tubnet::place_grid(grid));
    const auto traces_placed = Clock::now();
    std::printf("grid read %.3f s, traces read %.3f s, placed %.3f s: %zu lines, %zu nodes\n",
                seconds(start, grid_read), seconds(grid_read, traces_read),
                seconds(traces_read, traces_placed), file.traces.size(), placed.cells.size());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
  return 0;
}
