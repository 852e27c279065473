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
  // The measurement's name for a calibration, as TUBNET_FIT.CSV and PEST's
  // files name it: "o2_5", the 5th value given of the 2nd series measured.
  std::string observation;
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
                                  const std::vector<std::int32_t>& nodes,
                                  std::size_t series_before = 0);

// The name of the `value`th value given (from 1) of the `series`th series
// measured (from 1, over every file in order): "o2_5".
std::string observation_name(std::size_t series, std::size_t value);

// Whether `time` lies within the steps' ends `first` to `last`, as a
// listing's rounding of them lets it (a time at a step's end written to
// four decimals lies there); `time` is moved onto the end it lies at.
bool within_steps(double& time, double first, double last);

// Writes TUBNET_FIT.CSV: for every value used, its observation's name, its
// series (with the model's unit), its time (and date), measured, computed
// and residual (measured less computed). `series_before` counts the series
// of the files before, for the names.
void write_fit_csv(TextFileWriter& file, const std::vector<SeriesFit>& fits,
                   const std::string& time_name);

// One line for the console of a series' figures.
std::string fit_line(const SeriesFit& fit, const std::string& time_unit);

} // namespace tubnet
