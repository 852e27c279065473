#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "folder_network/node_reference.h"
#include "text/byte_source.h"

namespace tubnet {

// A measured series of a file of measurements: the discharge of a spring
// (the flow out through a fixed head) or the conduit head at a node.
struct ObservedSeries {
  enum class Kind { discharge, head };
  Kind kind = Kind::discharge;
  std::string name; // as TUBNET_FIT.CSV names it: "discharge 14", "head spring"
  std::string unit; // as the header gives it: "l/s"; empty for the model's own units
  NodeReference node;
  std::vector<std::optional<double>> values; // a value for each row; empty where none
};

// The measurements of a file: each row's time, and the series of its columns.
struct Observations {
  std::string file;
  bool by_date = false;                // the rows give a date, not a time
  std::vector<std::string> time_texts; // each row's time or date, as the file gives it
  std::vector<std::int64_t> lines;     // each row's line
  // Each row's time in the model's time unit since the run started: the
  // `time` column, or the date after the start (model_times).
  std::vector<double> times;
  std::vector<ObservedSeries> series;
};

// Reads a file of measurements: delimited text with a header line, in the
// rules of node lists (separator and decimal comma found from the header),
// whose columns are `time` (in the model's time unit since the start of the
// run) or `date` (a date, or a date and time, in ISO form: 2024-05-01,
// 2024-05-01T06:30 or 2024-05-01 06:30:00), and one column for each
// series: `discharge NODE` or `head NODE`, NODE as an option names a node,
// with a unit in brackets where the values are not in the model's units:
// `discharge 14 (l/s)`. An empty field is a missing value. Throws Failure
// naming the file, and the line, for what it cannot take.
Observations read_observations(const std::string& name, ByteSource& source);

// The seconds since 1970-01-01 00:00 of a date in ISO form; nullopt for a
// text that is none.
std::optional<double> seconds_of_date(const std::string& text);

// Puts the rows in the model's time (a date counted from `start`, a date of
// the same form) and the values in the model's units, as the listing names
// them ("METERS", "DAYS"). Throws Failure for a date without a start, a unit
// that is not known, and a unit where the listing names none of the model.
void take_model_units(Observations& observations, const std::optional<std::string>& start,
                      const std::string& length_unit, const std::string& time_unit);

} // namespace tubnet
