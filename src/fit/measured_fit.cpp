/*
 * Matches measured series with the model's results and reports how well they agree. For each
 * series, the computed steps become a list of times and values, each measured value is paired with
 * the computed one at its time, and the pairs go to fit_figures. The resulting fits hold both the
 * rows for the CSV file and the figures for the console line.
 */
#include "fit/measured_fit.h"

#include <algorithm>
#include <cmath>

#include "results/model_units.h"
#include "text/failure.h"
#include "text/number_text.h"
#include "text/shortest_text.h"

namespace tubnet {

namespace {

// Text that parses to an infinity or to NaN counts as no number, which keeps such values out of
// the interpolation and the sums.
std::optional<double> number_in(const std::string& text) {
  double value = 0.0;
  return parse_double(text, value) && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Four significant digits, for the console and the page.
std::string figure(double value) {
  return significant_text(value, 4);
}

} // namespace

// Both numbers count from 1 as fit_series passes them: the fifth value of the second series is
// o2_5.
std::string observation_name(std::size_t series, std::size_t value) {
  std::string name = "o";
  name += std::to_string(series);
  name += '_';
  name += std::to_string(value);
  return name;
}

// Accepts a time slightly beyond the steps and moves it onto the nearest end. For steps up to 100
// the allowance is 0.005, so 100.004 becomes 100 and 100.006 is refused. The lookup in fit_series
// relies on this move, since it needs a step at or after the time.
bool within_steps(double& time, double first, double last) {
  const double rounding = 5e-5 * std::max({1.0, std::abs(first), std::abs(last)});
  if (time < first - rounding || time > last + rounding) {
    return false;
  }
  time = std::clamp(time, first, last);
  return true;
}

// The nodes run parallel to the observed series, one for each. The count of earlier series shifts
// the numbers in the observation names, so that names from several calls can stay distinct.
std::vector<SeriesFit> fit_series(const Observations& observations, const CfpResults& results,
                                  const std::vector<std::int32_t>& nodes,
                                  std::size_t series_before) {
  const ResultSeries& computed = results.series;
  std::vector<SeriesFit> fits;
  for (std::size_t k = 0; k < observations.series.size(); ++k) {
    const ObservedSeries& observed = observations.series[k];
    SeriesFit fit;
    fit.name = observed.name;
    fit.kind = observed.kind;
    fit.node = nodes[k];
    fit.by_date = observations.by_date;
    const bool flow = observed.kind == ObservedSeries::Kind::discharge;
    fit.unit = flow ? flow_symbol(results.length_unit, results.time_unit, true)
                    : length_symbol(results.length_unit);
    // The computed series at the ends of its steps.
    const auto head_index =
        std::find(computed.head_nodes.begin(), computed.head_nodes.end(), fit.node) -
        computed.head_nodes.begin();
    std::vector<double> times;
    std::vector<std::optional<double>> values;
    bool fixed = false;
    for (const SeriesStep& step : computed.steps) {
      const std::optional<double> time = number_in(step.total_time);
      // A step without a readable time is dropped, whereas one without a value stays as a gap. The
      // gap keeps the interpolation below from bridging a step that has no result.
      if (!time) {
        continue;
      }
      std::optional<double> value;
      if (flow) {
        const std::string* through = fixed_flow_of(step, fit.node);
        // One step with a fixed flow at the node is enough; the steps without it become gaps.
        fixed = fixed || through != nullptr;
        value = through != nullptr ? number_in(outflow_text(*through)) : std::nullopt;
      } else {
        // The node of a head series must be among the head nodes, as its position there selects
        // the head.
        value = number_in(step.heads[static_cast<std::size_t>(head_index)]);
      }
      times.push_back(*time);
      values.push_back(value);
    }
    if (flow && !fixed) {
      throw Failure(observations.file + ": " + observed.name + ": node " +
                    std::to_string(fit.node) + " holds no fixed head in " + results.listing +
                    ", so no discharge through it is computed");
    }
    std::vector<double> measured;
    std::vector<double> at;
    std::vector<double> model;
    std::size_t given = 0;
    for (std::size_t i = 0; i < observed.values.size(); ++i) {
      if (!observed.values[i]) {
        continue;
      }
      // Counts before the checks below, so a value that is left out still uses up its number. If
      // the second of three values lies outside, the rows are named with 1 and 3.
      ++given;
      double t = observations.times[i];
      if (times.empty() || !within_steps(t, times.front(), times.back())) {
        ++fit.outside;
        continue;
      }
      // Finds the first step not before t, which requires ascending times. A t on the first step
      // matches exactly, so the branch that reads j - 1 is reached only with j of at least 1.
      const auto after = std::lower_bound(times.begin(), times.end(), t);
      const auto j = static_cast<std::size_t>(after - times.begin());
      std::optional<double> value;
      if (times[j] == t) {
        value = values[j];
      } else if (values[j - 1] && values[j]) {
        // With 4.0 at time 10 and 6.0 at time 20, a measurement at 12.5 has the share 0.25 and
        // gets 4.5.
        const double share = (t - times[j - 1]) / (times[j] - times[j - 1]);
        value = *values[j - 1] + share * (*values[j] - *values[j - 1]);
      }
      // A gap beside the time leaves the value without a partner. It gets no row and is not
      // counted as outside.
      if (!value) {
        continue;
      }
      fit.rows.push_back(FitRow{observation_name(series_before + k + 1, given),
                                observations.time_texts[i], t, *observed.values[i], *value});
      at.push_back(t);
      measured.push_back(*observed.values[i]);
      model.push_back(*value);
    }
    // Without a pair the figures stay unset, since fit_figures divides by the count; fit_line
    // tests for this.
    if (!measured.empty()) {
      // The computed peak among the steps within the measured times.
      std::vector<double> peak_times;
      std::vector<double> peak_values;
      // Steps outside the span of the paired times are ignored, so a computed peak that nobody
      // measured does not count. If no step falls within the span, the lists stay empty and
      // fit_figures takes the peak of the paired values.
      const auto [first, last] = std::minmax_element(at.begin(), at.end());
      for (std::size_t i = 0; i < times.size(); ++i) {
        if (values[i] && times[i] >= *first && times[i] <= *last) {
          peak_times.push_back(times[i]);
          peak_values.push_back(*values[i]);
        }
      }
      fit.figures = fit_figures(at, measured, model, peak_times, peak_values);
    }
    fits.push_back(std::move(fit));
  }
  return fits;
}

// The residual here is measured less computed, the opposite sign to the mean bias in the figures.
void write_fit_csv(TextFileWriter& file, const std::vector<SeriesFit>& fits,
                   const std::string& time_name) {
  // One dated series adds the date column for the whole file. The rows of other series leave it
  // empty, so that the columns still line up.
  const bool dates =
      std::any_of(fits.begin(), fits.end(), [](const SeriesFit& fit) { return fit.by_date; });
  file.put_line("observation,series,time (" + time_name + ")" + (dates ? ",date" : "") +
                ",measured,computed,residual");
  for (const SeriesFit& fit : fits) {
    // A node named by its cell holds commas: the field stands in quotes.
    std::string series = fit.name + " (" + fit.unit + ")";
    if (series.find(',') != std::string::npos) {
      series = '"' + series + '"';
    }
    for (const FitRow& row : fit.rows) {
      file.put_line(row.observation + "," + series + "," + shortest_text(row.time) +
                    (dates ? "," + (fit.by_date ? row.time_text : std::string()) : "") + "," +
                    shortest_text(row.measured) + "," + shortest_text(row.computed) + "," +
                    shortest_text(row.measured - row.computed));
    }
  }
}

std::string fit_line(const SeriesFit& fit, const std::string& time_unit) {
  std::string line = "tubnet-view: " + fit.name + " (" + fit.unit + "): ";
  if (!fit.figures) {
    return line + "no measured value lies within the computed steps";
  }
  const FitFigures& f = *fit.figures;
  // A figure that could not be formed prints as none, which keeps each label in its place; the
  // bias percentage is instead left out altogether.
  const auto optional = [](const std::optional<double>& value) {
    return value ? figure(*value) : std::string("none");
  };
  line += std::to_string(f.count) + (f.count == 1 ? " value" : " values") + ", NSE " +
          optional(f.nash_sutcliffe) + ", KGE " + optional(f.kling_gupta) + " (r " +
          optional(f.correlation) + ", alpha " + optional(f.variability) + ", beta " +
          optional(f.bias_ratio) + "), RMSE " + figure(f.root_mean_square_error) + ", mean bias " +
          figure(f.mean_bias) +
          (f.mean_bias_percent ? " (" + figure(*f.mean_bias_percent) + " %)" : "") +
          ", peak measured " + figure(f.measured_peak) + " at " + figure(f.measured_peak_time) +
          ", computed " + figure(f.computed_peak) + " at " + figure(f.computed_peak_time) + " " +
          time_unit;
  return line;
}

} // namespace tubnet
