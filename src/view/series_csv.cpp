/*
 * Header and rows are built by walking the same two lists in the same order, the fixed nodes and
 * then the head nodes, and this alone keeps each value under its title.
 */
#include "view/series_csv.h"

#include <string>

#include "results/model_units.h"

namespace tubnet {

void write_series_csv(TextFileWriter& file, const CfpResults& results) {
  const ResultSeries& series = results.series;
  const std::vector<std::int32_t> fixed = series.fixed_nodes();
  const std::string flow_unit =
      " (" + flow_symbol(results.length_unit, results.time_unit, true) + ")";
  const std::string head_unit = " (" + length_symbol(results.length_unit) + ")";
  std::string header = "period,step,time (" + time_name(results.time_unit) + ")";
  for (const std::int32_t node : fixed) {
    header += ",discharge " + std::to_string(node) + flow_unit;
  }
  for (const std::int32_t node : series.head_nodes) {
    header += ",head " + std::to_string(node) + head_unit;
  }
  file.put_line(header);
  std::string row;
  for (const SeriesStep& step : series.steps) {
    row = std::to_string(step.step.first);
    row += ',';
    row += std::to_string(step.step.second);
    row += ',';
    row += step.total_time;
    for (const std::int32_t node : fixed) {
      row += ',';
      // The comma is already written, so a step without a flow for this node leaves an empty field
      // and later columns keep their place.
      if (const std::string* flow = fixed_flow_of(step, node)) {
        row += outflow_text(*flow);
      }
    }
    // The heads of a step lie in the order of series.head_nodes.
    for (const std::string& head : step.heads) {
      row += ',';
      row += head;
    }
    file.put_line(row);
  }
}

} // namespace tubnet
