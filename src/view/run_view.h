#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "folder_network/node_reference.h"
#include "results/cfp_results.h"

namespace tubnet {

// Reads `folder`/INPUT.DAT, builds its network in memory and writes the page
// and the VTK file into `folder`; with `model_path` (the model's name file or
// DIS file; empty for none) both in the model's own cell sizes and
// coordinates, and then the origin it took on `out`. Prints each warning of
// the input on `console`. Returns the
// exit status: 0 when both are written; 1 after an inconsistency (the page is
// written, showing it, and its message goes to `console`) and after a failure
// of reading, writing or memory (reported on `console` as tubnet reports it;
// no file is written); 2 for a node of `series` that the network lacks
// (reported on `console`, no file written).
//
// With `results_path` (a model's listing file; empty for none) the results
// of time step `step` (the last when nullopt) are drawn on the network; a
// listing of another network, or without that step, is reported on
// `console` and writes no file, with status 1.
//
// With results, the series of every time step (the total time, the flow
// through each fixed head, the heads of `series`) go to TUBNET_SERIES.CSV
// beside the page, and as charts on it.
struct ViewOptions {
  std::string model_path;
  std::string results_path;
  std::optional<ModelStep> step;
  std::vector<NodeReference> series;    // nodes whose heads are followed over time
  std::vector<std::string> trace_paths; // files of conduits drawn as lines
  std::string node_list;                // that names the nodes of `series`; empty for none
  // Files of measurements to set against the results (TUBNET_FIT.CSV, the
  // fit figures), and the date at which the run starts, for those by date.
  std::vector<std::string> observed_paths;
  std::optional<std::string> start;
  // Where the outer corner of row 1, column 1 lies, as tubnet-input's
  // --origin gives it; the model's placement when none.
  std::optional<std::pair<double, double>> origin;
};
// Without a model, lines or origin given, takes them from the record that
// tubnet-input wrote beside INPUT.DAT, and says so on `out`.
int run_view(const std::filesystem::path& folder, const ViewOptions& options, std::ostream& out,
             std::ostream& console);

} // namespace tubnet
