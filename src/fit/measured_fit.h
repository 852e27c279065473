#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fit/fit_figures.h"
#include "fit/observations.h"
#include "results/cfp_results.h"
#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* FIT_CSV_FILE_NAME = "TUBNET_FIT.CSV";

// A measured value and the computed one at its time.
struct FitRow {
  std::string time_text; // as the file gives the time or date
  double time = 0.0;     // in the model's time unit since the run started
  double measured = 0.0; // in the model's units
  double computed = 0.0;
};

// A measured series set against the computed one.
struct SeriesFit {
  std::string name; // "discharge 14"
  std::string unit; // of the model, for people: "m³/d"
  ObservedSeries::Kind kind = ObservedSeries::Kind::discharge;
  std::int32_t node = 0;
  bool by_date = false;
  std::vector<FitRow> rows;          // the values used, in the file's order
  std::size_t outside = 0;           // values before the first step's end or after the last
  std::optional<FitFigures> figures; // none without a value used
};

// The computed series at the measured times: the discharge through the
// fixed head of the node, or its conduit head, between the ends of the two
// steps around each time, linearly; `nodes` are the series' nodes, in the
// order of `observations`. Throws Failure for a discharge at a node that
// holds no fixed head in the listing.
std::vector<SeriesFit> fit_series(const Observations& observations, const CfpResults& results,
                                  const std::vector<std::int32_t>& nodes);

// Writes TUBNET_FIT.CSV: for every value used, its series (with the model's
// unit), its time (and date), measured, computed and residual (measured
// less computed).
void write_fit_csv(TextFileWriter& file, const std::vector<SeriesFit>& fits,
                   const std::string& time_name);

// One line for the console of a series' figures.
std::string fit_line(const SeriesFit& fit, const std::string& time_unit);

} // namespace tubnet
