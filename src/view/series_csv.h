#pragma once

#include "results/cfp_results.h"
#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* SERIES_CSV_FILE_NAME = "TUBNET_SERIES.CSV";

// Writes the series of `results` as plain CSV (comma, point, CR LF) for a
// spreadsheet: a header line, then a row a time step with its stress period,
// time step and total time, the flow out of the network through each fixed
// head (a spring's discharge, positive as water leaves) and the head of each
// node asked for; every value as the listing gives it, a field left empty
// where the listing gives none. The header names the units. Into `file`,
// which the caller commits.
void write_series_csv(TextFileWriter& file, const CfpResults& results);

} // namespace tubnet
