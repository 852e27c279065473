#pragma once

#include "fit/measured_fit.h"
#include "results/cfp_results.h"
#include "text/text_file_writer.h"

namespace tubnet {

// The part of the page that shows the series of every time step of
// `results` over time: a chart for each fixed head's discharge and each
// head followed, with the step drawn on the plans marked; for a steady run
// (one step) the values in lines of text. With `fits`, the measurements of a
// series stand as dots over its curve, and their residuals in a small chart
// beneath.
void put_series_charts(TextFileWriter& file, const CfpResults& results,
                       const std::vector<SeriesFit>* fits = nullptr);

} // namespace tubnet
