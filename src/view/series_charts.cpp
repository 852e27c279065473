#include "view/series_charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "results/model_units.h"
#include "text/number_text.h"
#include "text/shortest_text.h"
#include "view/page_text.h"
#include "view/series_csv.h"

namespace tubnet {

namespace {

// Charts beyond this many are left to the CSV file.
constexpr std::size_t MOST_CHARTS = 20;
// The chart's size and the plot's margins, in pixels.
constexpr double CHART_WIDTH = 640.0;
constexpr double CHART_HEIGHT = 220.0;
constexpr double LEFT = 72.0;
constexpr double RIGHT = 16.0;
constexpr double TOP = 12.0;
constexpr double BOTTOM = 40.0;
constexpr const char* CURVE_COLOUR = "#1f5fa8";
constexpr const char* MEASURED_COLOUR = "#e07000";
constexpr double RESIDUAL_HEIGHT = 110.0; // the chart of the residuals beneath

// One quantity of one node over the steps: its texts as the listing gives
// them (after the sign of a discharge is turned) and their values.
struct Curve {
  std::string title; // "Discharge through the fixed head of node 16"
  std::string what;  // "discharge", for the hover texts
  std::string unit;
  std::vector<std::string> texts;            // a step each, empty for none
  std::vector<std::optional<double>> values; // a step each
  const SeriesFit* fit = nullptr;            // the measurements of it, if any
};

// The measurements of the quantity of `kind` at `node`; null for none.
const SeriesFit* fit_of(const std::vector<SeriesFit>* fits, ObservedSeries::Kind kind,
                        std::int32_t node) {
  if (fits == nullptr) {
    return nullptr;
  }
  for (const SeriesFit& fit : *fits) {
    if (fit.kind == kind && fit.node == node && !fit.rows.empty()) {
      return &fit;
    }
  }
  return nullptr;
}

// A position on the chart, to a hundredth of a pixel.
std::string pixels(double value) {
  return shortest_text(std::round(value * 100.0) / 100.0);
}

std::optional<double> value_of(std::string_view text) {
  double value = 0.0;
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  if (text.empty() || !parse_double(text, value) || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A value on an axis whose ticks lie `step` apart, with the decimals the step needs.
// Values far from the usual, too long for the decimals, are written in their
// shortest form.
std::string tick_text(double value, double step) {
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
  const double shown = std::abs(value) < step / 2 ? 0.0 : value;
  char text[64];
  const auto result =
      std::to_chars(text, text + sizeof text, shown, std::chars_format::fixed, decimals);
  if (decimals > 12 || result.ec != std::errc() || result.ptr - text > 16) {
    return shortest_text(shown);
  }
  return std::string(text, result.ptr);
}

// The range of an axis, widened where every value is the same.
std::pair<double, double> axis_range(double low, double high) {
  if (high > low) {
    return {low, high};
  }
  const double margin = std::max(1.0, std::abs(low) * 0.01);
  return {low - margin, high + margin};
}

// Ticks about five to an axis, 1, 2 or 5 times a power of ten apart.
// Counted, not added up: where the values are large and the range small, a
// step added to a tick may not change it.
std::vector<double> ticks_of(double low, double high, double& step) {
  step = nice_length((high - low) / 5.0);
  std::vector<double> ticks;
  const double first = std::ceil(low / step) * step;
  for (int i = 0; i <= 10 && std::isfinite(first); ++i) {
    const double tick = first + i * step;
    if (!(tick <= high + step * 1e-9)) {
      break;
    }
    if (ticks.empty() || tick > ticks.back()) {
      ticks.push_back(tick);
    }
  }
  return ticks;
}

// The steps to draw of those with a time and a value: all where they fit;
// where more fall into one pixel of the time axis, the first, lowest,
// highest and last of each pixel, so that the curve keeps its shape.
std::vector<std::size_t> drawn_steps(const std::vector<std::optional<double>>& times,
                                     const std::vector<std::optional<double>>& values, double low,
                                     double high, double pixels) {
  std::vector<std::size_t> drawn;
  std::optional<long long> group_pixel;
  std::vector<std::size_t> group;
  const auto flush = [&] {
    if (group.empty()) {
      return;
    }
    const auto by_value = [&](std::size_t a, std::size_t b) { return *values[a] < *values[b]; };
    std::vector<std::size_t> kept = {group.front(), group.back(),
                                     *std::min_element(group.begin(), group.end(), by_value),
                                     *std::max_element(group.begin(), group.end(), by_value)};
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    drawn.insert(drawn.end(), kept.begin(), kept.end());
    group.clear();
  };
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (!times[i] || !values[i]) {
      continue;
    }
    // Within the axis, even where the subtraction overflows.
    const double share = std::clamp((*times[i] - low) / (high - low), 0.0, 1.0);
    const auto pixel =
        static_cast<long long>(std::floor((std::isnan(share) ? 0.0 : share) * pixels));
    if (group_pixel != pixel) {
      flush();
      group_pixel = pixel;
    }
    group.push_back(i);
  }
  flush();
  return drawn;
}

// The residuals (measured less computed) of a series over the same times,
// beneath its chart, about a line at 0.
void put_residual_chart(TextFileWriter& file, const SeriesFit& fit, double time_low,
                        double time_high, const std::string& unit) {
  double largest = 0.0;
  for (const FitRow& row : fit.rows) {
    largest = std::max(largest, std::abs(row.measured - row.computed));
  }
  const double range = largest > 0.0 ? largest * 1.1 : 1.0;
  const double plot_width = CHART_WIDTH - LEFT - RIGHT;
  const double plot_height = RESIDUAL_HEIGHT - TOP - 24.0;
  const auto x_at = [&](double time) {
    return LEFT + (time - time_low) / (time_high - time_low) * plot_width;
  };
  const auto y_at = [&](double value) {
    return TOP + (range - value) / (2.0 * range) * plot_height;
  };
  file.put_line("<svg class=\"chart residuals\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                pixels(CHART_WIDTH) + "\" height=\"" + pixels(RESIDUAL_HEIGHT) +
                "\" font-size=\"11\">");
  file.put_line("<rect x=\"" + pixels(LEFT) + "\" y=\"" + pixels(TOP) + "\" width=\"" +
                pixels(plot_width) + "\" height=\"" + pixels(plot_height) +
                "\" fill=\"none\" stroke=\"#888888\"/>");
  file.put_line("<path stroke=\"#888888\" d=\"M" + pixels(LEFT) + " " + pixels(y_at(0.0)) + "H" +
                pixels(LEFT + plot_width) + "\"/>");
  file.put_line(
      "<text x=\"" + pixels(LEFT - 4) + "\" y=\"" + pixels(y_at(0.0) + 4) +
      "\" text-anchor=\"end\">0</text><text x=\"" + pixels(LEFT - 4) + "\" y=\"" + pixels(TOP + 8) +
      "\" text-anchor=\"end\">" + readable_number(range) + "</text><text x=\"" +
      pixels(LEFT + plot_width / 2) + "\" y=\"" + pixels(RESIDUAL_HEIGHT - 8) +
      "\" text-anchor=\"middle\">residual, measured less computed (" + escaped(unit) + ")</text>");
  std::string dots;
  for (const FitRow& row : fit.rows) {
    const double residual = row.measured - row.computed;
    dots += "<circle cx=\"" + pixels(x_at(row.time)) + "\" cy=\"" + pixels(y_at(residual)) +
            "\" r=\"3\"><title>" + escaped(row.time_text) + ": residual " +
            readable_number(residual) + "</title></circle>";
  }
  file.put_line("<g fill=\"" + std::string(MEASURED_COLOUR) + "\">" + dots + "</g>");
  file.put_line("</svg>");
}

} // namespace

void put_series_charts(TextFileWriter& file, const CfpResults& results,
                       const std::vector<SeriesFit>* fits) {
  const auto line = [&file](std::string_view text) { file.put_line(text); };
  const std::string head_unit = length_symbol(results.length_unit);
  const std::string flow_unit = flow_symbol(results.length_unit, results.time_unit);
  const ResultSeries& series = results.series;
  const std::vector<SeriesStep>& steps = series.steps;
  std::vector<Curve> curves;
  for (const std::int32_t node : series.fixed_nodes()) {
    Curve curve{"Discharge through the fixed head of node " + std::to_string(node),
                "discharge",
                flow_unit,
                {},
                {},
                fit_of(fits, ObservedSeries::Kind::discharge, node)};
    for (const SeriesStep& step : steps) {
      const std::string* flow = fixed_flow_of(step, node);
      curve.texts.push_back(flow != nullptr ? outflow_text(*flow) : "");
      curve.values.push_back(value_of(curve.texts.back()));
    }
    curves.push_back(std::move(curve));
  }
  for (std::size_t k = 0; k < series.head_nodes.size(); ++k) {
    Curve curve{
        "Conduit head of node " + std::to_string(series.head_nodes[k]), "head", head_unit, {}, {},
        fit_of(fits, ObservedSeries::Kind::head, series.head_nodes[k])};
    for (const SeriesStep& step : steps) {
      curve.texts.push_back(step.heads[k]);
      curve.values.push_back(value_of(step.heads[k]));
    }
    curves.push_back(std::move(curve));
  }
  if (curves.empty()) {
    return;
  }
  if (steps.size() == 1) {
    // A steady run: the numbers, and no chart.
    for (std::size_t k = 0; k < series.head_nodes.size(); ++k) {
      line("<p>" + escaped(curves[curves.size() - series.head_nodes.size() + k].title) + ": " +
           escaped(steps.front().heads[k]) + " " + escaped(head_unit) + ".</p>");
    }
    return;
  }
  std::vector<std::optional<double>> times;
  std::optional<double> first;
  std::optional<double> last;
  std::size_t untimed = 0;
  std::optional<double> drawn_time; // of the step drawn on the plans
  for (const SeriesStep& step : steps) {
    times.push_back(value_of(step.total_time));
    if (!times.back()) {
      ++untimed;
      continue;
    }
    first = std::min(first.value_or(*times.back()), *times.back());
    last = std::max(last.value_or(*times.back()), *times.back());
    if (step.step == results.step) {
      drawn_time = times.back();
    }
  }
  const std::string time_unit = time_symbol(results.time_unit);
  line("<h2>Over time: " + counted(static_cast<std::int64_t>(steps.size()), "time step") + "</h2>");
  if (untimed == steps.size()) {
    line("<p>The listing gives no time of its steps in the model's time unit, so no chart is "
         "drawn; " +
         std::string(SERIES_CSV_FILE_NAME) + " holds the values of every step.</p>");
    return;
  }
  std::string note = "Point at a dot for its values; " + std::string(SERIES_CSV_FILE_NAME) +
                     " holds them all. The dashed line marks the step drawn on the plans.";
  if (untimed > 0) {
    note += " " + counted(static_cast<std::int64_t>(untimed), "step") +
            " without a time in the listing (no TIME SUMMARY after " +
            (untimed == 1 ? "it" : "them") + ") " + (untimed == 1 ? "is" : "are") + " not drawn.";
  }
  line("<p>" + note + "</p>");
  // Plain values, not a structured binding: the charts' lambdas take them.
  const std::pair<double, double> time_range = axis_range(*first, *last);
  const double time_low = time_range.first;
  const double time_high = time_range.second;
  const double plot_width = CHART_WIDTH - LEFT - RIGHT;
  const double plot_height = CHART_HEIGHT - TOP - BOTTOM;
  for (std::size_t c = 0; c < curves.size() && c < MOST_CHARTS; ++c) {
    const Curve& curve = curves[c];
    std::optional<double> low;
    std::optional<double> high;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (times[i] && curve.values[i]) {
        low = low ? std::min(*low, *curve.values[i]) : *curve.values[i];
        high = high ? std::max(*high, *curve.values[i]) : *curve.values[i];
      }
    }
    // The measurements on the same axes.
    if (curve.fit != nullptr) {
      for (const FitRow& row : curve.fit->rows) {
        low = low ? std::min(*low, row.measured) : row.measured;
        high = high ? std::max(*high, row.measured) : row.measured;
      }
    }
    line("<h3>" + escaped(curve.title) + " (" + escaped(curve.unit) + ")</h3>");
    if (!low) {
      line("<p>The listing prints no value of it at a step with a time.</p>");
      continue;
    }
    const std::pair<double, double> value_range = axis_range(*low, *high);
    const double value_low = value_range.first;
    const double value_high = value_range.second;
    const auto x_at = [&](double time) {
      return LEFT + (time - time_low) / (time_high - time_low) * plot_width;
    };
    const auto y_at = [&](double value) {
      return TOP + (value_high - value) / (value_high - value_low) * plot_height;
    };
    line("<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         pixels(CHART_WIDTH) + "\" height=\"" + pixels(CHART_HEIGHT) + "\" font-size=\"11\">");
    // The axes, their ticks and labels.
    std::string grid;
    std::string labels;
    double step = 0.0;
    for (const double tick : ticks_of(time_low, time_high, step)) {
      const std::string x = pixels(x_at(tick));
      grid += 'M';
      grid += x;
      grid += ' ';
      grid += pixels(TOP);
      grid += 'V';
      grid += pixels(TOP + plot_height);
      labels += "<text x=\"" + x + "\" y=\"" + pixels(TOP + plot_height + 14) +
                "\" text-anchor=\"middle\">" + tick_text(tick, step) + "</text>";
    }
    for (const double tick : ticks_of(value_low, value_high, step)) {
      const std::string y = pixels(y_at(tick));
      grid += 'M';
      grid += pixels(LEFT);
      grid += ' ';
      grid += y;
      grid += 'H';
      grid += pixels(LEFT + plot_width);
      labels += "<text x=\"" + pixels(LEFT - 4) + "\" y=\"" + pixels(y_at(tick) + 4) +
                "\" text-anchor=\"end\">" + tick_text(tick, step) + "</text>";
    }
    line("<path fill=\"none\" stroke=\"#dddddd\" d=\"" + grid + "\"/>");
    line("<rect x=\"" + pixels(LEFT) + "\" y=\"" + pixels(TOP) + "\" width=\"" +
         pixels(plot_width) + "\" height=\"" + pixels(plot_height) +
         "\" fill=\"none\" stroke=\"#888888\"/>");
    line(labels);
    line("<text x=\"" + pixels(LEFT + plot_width / 2) + "\" y=\"" + pixels(CHART_HEIGHT - 6) +
         "\" text-anchor=\"middle\">time (" + escaped(time_name(results.time_unit)) + ")</text>");
    line("<text transform=\"translate(12 " + pixels(TOP + plot_height / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + escaped(curve.what) + " (" +
         escaped(curve.unit) + ")</text>");
    if (drawn_time) {
      const std::string x = pixels(x_at(*drawn_time));
      line("<path stroke=\"#c00000\" stroke-width=\"2\" stroke-dasharray=\"4 3\" d=\"M" + x + " " +
           pixels(TOP) + "V" + pixels(TOP + plot_height) + "\"/>");
    }
    // The curve, and a dot with its values for each step drawn.
    const std::vector<std::size_t> drawn =
        drawn_steps(times, curve.values, time_low, time_high, plot_width);
    std::string path;
    std::string dots;
    for (const std::size_t i : drawn) {
      const std::string x = pixels(x_at(*times[i]));
      const std::string y = pixels(y_at(*curve.values[i]));
      path += path.empty() ? 'M' : 'L';
      path += x;
      path += ' ';
      path += y;
      dots += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3\"><title>stress period " +
              std::to_string(steps[i].step.first) + ", time step " +
              std::to_string(steps[i].step.second) + ": time " + escaped(steps[i].total_time) +
              " " + escaped(time_unit) + ", " + escaped(curve.what) + " " +
              escaped(curve.texts[i]) + " " + escaped(curve.unit) + "</title></circle>";
    }
    line("<path fill=\"none\" stroke=\"" + std::string(CURVE_COLOUR) +
         "\" stroke-width=\"1.5\" d=\"" + path + "\"/>");
    line("<g fill=\"" + std::string(CURVE_COLOUR) + "\">" + dots + "</g>");
    if (curve.fit != nullptr) {
      std::string measured;
      for (const FitRow& row : curve.fit->rows) {
        measured += "<circle cx=\"" + pixels(x_at(row.time)) + "\" cy=\"" +
                    pixels(y_at(row.measured)) + "\" r=\"3.5\"><title>measured at " +
                    escaped(row.time_text) + ": " + readable_number(row.measured) + ", computed " +
                    readable_number(row.computed) + " " + escaped(curve.unit) + "</title></circle>";
      }
      line("<g fill=\"#ffffff\" stroke=\"" + std::string(MEASURED_COLOUR) +
           "\" stroke-width=\"2\">" + measured + "</g>");
    }
    line("</svg>");
    if (curve.fit != nullptr) {
      put_residual_chart(file, *curve.fit, time_low, time_high, curve.unit);
    }
  }
  if (curves.size() > MOST_CHARTS) {
    line("<p>The first " + std::to_string(MOST_CHARTS) + " of " + std::to_string(curves.size()) +
         " charts are drawn; " + SERIES_CSV_FILE_NAME + " holds every series.</p>");
  }
}

} // namespace tubnet
