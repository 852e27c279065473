/*
 * Turns a delimited text of measurements into times and series, then into the model's units, in
 * two calls that must come in this order. read_observations hands the text to a reader that
 * settles the columns from the header, then appends one time, one text, one line number and one
 * value per series for each row, so an index means the same row in all these vectors. Dates are
 * checked there but get a time of 0 for now. take_model_units then counts them from the start date
 * and scales in place the values whose header gives a unit.
 */
#include "fit/observations.h"

#include <array>
#include <cmath>
#include <span>

#include "text/delimited_text.h"
#include "text/failure.h"
#include "text/letter_case.h"
#include "text/line_source.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// The order matters: positions[0] of the header found stands for time and positions[1] for date.
constexpr std::array<const char*, 2> TIME_COLUMNS = {"time", "date"};

// Days since 1970-01-01 of a day of the Gregorian calendar.
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
  // January and February count as months 10 and 11 of the year before, so a leap day ends its year
  // and shifts no later month.
  year -= month <= 2 ? 1 : 0;
  // The division has to round down: 0000-01-01 gives year -1 here, thus era -1 and year_of_era
  // 399, where plain division would give era 0 and a negative year for the unsigned cast to wrap.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  const unsigned shifted = month > 2 ? month - 3 : month + 9; // March first
  // Days since 1 March: May has shifted 2, so (306 + 2) / 5 = 61, the 31 days of March and 30 of
  // April.
  const unsigned day_of_year = (153 * shifted + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 2024-05-01 this is 5 * 146097 + 8827 - 719468 = 19844.
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

// A whole number of exactly `digits` digits at `at` of `text`.
std::optional<int> digits_at(const std::string& text, std::size_t at, std::size_t digits) {
  // Digits that would run past the end count as no number. seconds_of_date relies on this to learn
  // that a text is long enough before it indexes the separators.
  if (at + digits > text.size()) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// What a unit is in the SI unit of its kind (cubic metres a second, metres).
struct Unit {
  const char* name;
  double factor;
};
constexpr double CUBIC_FOOT = 0.028316846592;
// The names are in lower case with a plain 3, as take_model_units compares them exactly with a
// unit brought into that form; an entry spelt otherwise would match nothing. They also make up the
// list in the message for an unknown unit.
constexpr std::array<Unit, 10> FLOW_UNITS = {{{"l/s", 1e-3},
                                              {"l/min", 1e-3 / 60},
                                              {"m3/s", 1.0},
                                              {"m3/min", 1.0 / 60},
                                              {"m3/h", 1.0 / 3600},
                                              {"m3/d", 1.0 / 86400},
                                              {"ft3/s", CUBIC_FOOT},
                                              {"cfs", CUBIC_FOOT},
                                              {"ft3/d", CUBIC_FOOT / 86400},
                                              {"gpm", 3.785411784e-3 / 60}}};
constexpr std::array<Unit, 3> LENGTH_UNITS = {{{"m", 1.0}, {"ft", 0.3048}, {"cm", 0.01}}};

// The model's units as the listing names them, in metres and seconds.
std::optional<double> model_length(const std::string& unit) {
  const std::string name = upper_case(unit);
  if (name == "METERS") {
    return 1.0;
  }
  if (name == "FEET") {
    return 0.3048;
  }
  if (name == "CENTIMETERS") {
    return 0.01;
  }
  return std::nullopt;
}
std::optional<double> model_time(const std::string& unit) {
  const std::string name = upper_case(unit);
  // A year is 365.25 days, so a date 365 days after the start lies at 0.9993 in a model that
  // counts in years.
  const std::array<std::pair<const char*, double>, 5> seconds = {{{"SECONDS", 1.0},
                                                                  {"MINUTES", 60.0},
                                                                  {"HOURS", 3600.0},
                                                                  {"DAYS", 86400.0},
                                                                  {"YEARS", 365.25 * 86400.0}}};
  for (const auto& [known, value] : seconds) {
    if (name == known) {
      return value;
    }
  }
  return std::nullopt;
}

class ObservationReader {
public:
  ObservationReader(const std::string& name, ByteSource& source) : m_lines(source, name) {
    m_read.file = name;
  }

  // Runs once for each reader, since the result is moved out at the end. The header must be
  // settled first: read_row needs the separator, the time column and m_columns.
  Observations read() {
    const std::optional<DelimitedHeader> found =
        read_header_line(m_lines, m_read.file, TIME_COLUMNS);
    if (!found) {
      throw Failure(m_read.file + ": the file holds no header line naming its columns (time or "
                                  "date, then discharge NODE or head NODE)");
    }
    const DelimitedHeader& header = *found;
    m_separator = header.separator;
    if (header.positions[0] && header.positions[1]) {
      fail("the header names both time and date; give the times one way");
    }
    if (!header.positions[0] && !header.positions[1]) {
      fail("the header names no column time or date");
    }
    m_read.by_date = header.positions[1].has_value();
    m_time_column = *header.positions[m_read.by_date ? 1 : 0];
    for (std::size_t i = 0; i < header.columns.size(); ++i) {
      // m_columns[k] is the file's column of series[k], so both grow together. The header
      // "time,discharge 14,,head 3" gives the columns 1 and 3; a column without a heading is left
      // out and its fields are not looked at.
      if (i != m_time_column && !header.columns[i].empty()) {
        m_read.series.push_back(series_of(header.columns[i]));
        m_columns.push_back(i);
      }
    }
    if (m_read.series.empty()) {
      fail("the header names no measured series (discharge NODE or head NODE)");
    }
    std::string_view line;
    while (m_lines.next_line(line)) {
      if (!is_comment_line(line)) {
        read_row(line);
      }
    }
    return std::move(m_read);
  }

private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw Failure(m_read.file, m_lines.line_number(), problem);
  }

  // "discharge 14 (l/s)": the kind, the node, the unit.
  ObservedSeries series_of(const std::string& column) const {
    // "Discharge 14 (L/s)" gives the unit "l/s", the kind "discharge", the node "14" and the name
    // "discharge 14". Unit and kind are put in lower case for the comparisons, while the node's
    // text keeps its case.
    ObservedSeries series;
    std::string text = column;
    if (const std::size_t open = text.find('('); open != std::string::npos) {
      const std::size_t close = text.find(')', open);
      // The first closing bracket has to be the last character, so text after the unit is refused
      // rather than dropped.
      if (close == std::string::npos || close + 1 != text.size()) {
        fail("the column " + quote_text(column) + " has no unit in brackets at its end");
      }
      series.unit = lower_case(text.substr(open + 1, close - open - 1));
      text = text.substr(0, open);
    }
    while (!text.empty() && text.back() == ' ') {
      text.pop_back();
    }
    const std::size_t space = text.find(' ');
    const std::string kind = lower_case(text.substr(0, space));
    std::string node = space == std::string::npos ? std::string() : text.substr(space + 1);
    while (!node.empty() && node.front() == ' ') {
      node.erase(0, 1);
    }
    if ((kind != "discharge" && kind != "head") || node.empty()) {
      fail("the column " + quote_text(column) +
           " is no measured series: name it discharge NODE or head NODE, with its unit in "
           "brackets, such as discharge 14 (l/s)");
    }
    series.kind =
        kind == "discharge" ? ObservedSeries::Kind::discharge : ObservedSeries::Kind::head;
    series.name = kind + " " + node;
    // The option and text set here serve later messages; parse_node_reference leaves them alone
    // and fills in the rest. A name or point stays unresolved until a caller finds its cell.
    series.node = NodeReference{"--observed", series.name};
    if (!parse_node_reference(node, series.node)) {
      fail("the column " + quote_text(column) + " names no node: " + quote_text(node) +
           " is no node number, ROW,COLUMN,PLANE, name or XY:X,Y,PLANE");
    }
    return series;
  }

  void read_row(std::string_view line) {
    const std::vector<std::string> fields = split_delimited(line, m_separator);
    // A row shorter than the header reads as empty fields at its end, hence as missing values. The
    // empty string is static because the lambda returns a reference.
    const auto field = [&](std::size_t at) -> const std::string& {
      static const std::string empty;
      return at < fields.size() ? fields[at] : empty;
    };
    const std::string& time = field(m_time_column);
    if (time.empty()) {
      fail(std::string("no value for ") + (m_read.by_date ? "date" : "time"));
    }
    if (m_read.by_date) {
      if (!seconds_of_date(time)) {
        fail(quote_text(time) + " is no date in ISO form (2024-05-01, 2024-05-01T06:30 or "
                                "2024-05-01 06:30:00)");
      }
      // A place holder that keeps times as long as the other vectors: the start date is not known
      // here, and take_model_units sets the real time from time_texts.
      m_read.times.push_back(0.0);
    } else {
      double value = 0.0;
      if (!parse_double(with_decimal_point(time, m_separator), value)) {
        fail(quote_text(time) + " is not a number (time)");
      }
      m_read.times.push_back(value);
    }
    m_read.time_texts.push_back(time);
    m_read.lines.push_back(m_lines.line_number());
    for (std::size_t k = 0; k < m_columns.size(); ++k) {
      const std::string& text = field(m_columns[k]);
      std::optional<double> value;
      if (!text.empty()) {
        double number = 0.0;
        if (!parse_double(with_decimal_point(text, m_separator), number)) {
          fail(quote_text(text) + " is not a number (" + m_read.series[k].name + ")");
        }
        value = number;
      }
      // An empty field is stored as nullopt, not skipped, so that values[i] still belongs to
      // times[i].
      m_read.series[k].values.push_back(value);
    }
  }

  LineSource m_lines;
  Observations m_read;
  char m_separator = ',';
  std::size_t m_time_column = 0;
  std::vector<std::size_t> m_columns; // of each series
};

} // namespace

// Accepts exactly 10, 16 or 19 characters: a date, one with hours and minutes, or one with seconds
// as well. No time zone is read, so differences between two dates take both as being on the same
// clock.
std::optional<double> seconds_of_date(const std::string& text) {
  const std::optional<int> year = digits_at(text, 0, 4);
  const std::optional<int> month = digits_at(text, 5, 2);
  const std::optional<int> day = digits_at(text, 8, 2);
  // The digits are tested first: once the day at 8 and 9 is found, the text has at least 10
  // characters and indexes 4 and 7 exist.
  if (!year || !month || !day || text[4] != '-' || text[7] != '-' || *month < 1 || *month > 12 ||
      *day < 1) {
    return std::nullopt;
  }
  // By this rule 2000 and 2024 are leap years and 1900 is not, so 2024-02-29 passes and 2023-02-29
  // gives nullopt.
  const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
  constexpr std::array<int, 12> DAYS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (*day > DAYS[static_cast<std::size_t>(*month - 1)] + (*month == 2 && leap ? 1 : 0)) {
    return std::nullopt;
  }
  double seconds =
      86400.0 * static_cast<double>(days_from_civil(*year, static_cast<unsigned>(*month),
                                                    static_cast<unsigned>(*day)));
  if (text.size() == 10) {
    return seconds;
  }
  const std::optional<int> hour = digits_at(text, 11, 2);
  const std::optional<int> minute = digits_at(text, 14, 2);
  if ((text[10] != 'T' && text[10] != ' ') || !hour || !minute || text[13] != ':' || *hour > 23 ||
      *minute > 59) {
    return std::nullopt;
  }
  seconds += 3600.0 * *hour + 60.0 * *minute;
  if (text.size() == 16) {
    return seconds;
  }
  const std::optional<int> second = digits_at(text, 17, 2);
  if (text[16] != ':' || !second || *second > 59 || text.size() != 19) {
    return std::nullopt;
  }
  return seconds + *second;
}

Observations read_observations(const std::string& name, ByteSource& source) {
  return ObservationReader(name, source).read();
}

// Call it once for each set of observations: the values are scaled in place and the unit's text is
// kept, so a second call would scale them again. A Failure can leave earlier series already
// converted.
void take_model_units(Observations& observations, const std::optional<std::string>& start,
                      const std::string& length_unit, const std::string& time_unit) {
  const std::string& file = observations.file;
  if (observations.by_date) {
    if (!start) {
      throw Failure(file + ": the measurements are given by date: give --start DATE, the date "
                           "at which the model's run starts");
    }
    const std::optional<double> begin = seconds_of_date(*start);
    const std::optional<double> unit = model_time(time_unit);
    if (!begin) {
      throw Failure("--start " + quote_text(*start) +
                    ": no date in ISO form (2024-05-01, 2024-05-01T06:30 or 2024-05-01 06:30:00)");
    }
    if (!unit) {
      throw Failure(file + ": the measurements are given by date, but the listing names no time "
                           "unit of the model to count the time in");
    }
    for (std::size_t i = 0; i < observations.times.size(); ++i) {
      // read_row has accepted each of these texts, so the date has a value. With the start
      // 2024-05-01 and a model in days, 2024-05-01T06:30 becomes 23400 / 86400 = 0.2708; a date
      // before the start becomes negative.
      observations.times[i] = (*seconds_of_date(observations.time_texts[i]) - *begin) / *unit;
    }
  }
  for (ObservedSeries& series : observations.series) {
    // Values without a unit are taken as the model's own, so they need no unit named by the
    // listing.
    if (series.unit.empty()) {
      continue;
    }
    // m³ as m3.
    std::string unit;
    for (std::size_t i = 0; i < series.unit.size(); ++i) {
      // The raised 3 takes two bytes in UTF-8; both are replaced by one '3' and the second is
      // stepped over, so "m³/d" is looked up as "m3/d".
      const bool cubed = series.unit.compare(i, 2, "\xc2\xb3") == 0;
      unit += cubed ? '3' : series.unit[i];
      i += cubed ? 1 : 0;
    }
    const bool flow = series.kind == ObservedSeries::Kind::discharge;
    std::optional<double> factor;
    for (const Unit& known :
         flow ? std::span<const Unit>(FLOW_UNITS) : std::span<const Unit>(LENGTH_UNITS)) {
      if (unit == known.name) {
        factor = known.factor;
      }
    }
    if (!factor) {
      std::string names;
      for (const Unit& known :
           flow ? std::span<const Unit>(FLOW_UNITS) : std::span<const Unit>(LENGTH_UNITS)) {
        names += (names.empty() ? "" : ", ") + std::string(known.name);
      }
      throw Failure(file + ": the unit " + quote_text(series.unit) + " of " + series.name +
                    " is not known; give one of " + names + ", or none for the model's units");
    }
    const std::optional<double> length = model_length(length_unit);
    const std::optional<double> time = model_time(time_unit);
    // A head needs the model's length alone, a discharge its time as well. The message names the
    // length first if both are lacking.
    if (!length || (flow && !time)) {
      throw Failure(file + ": " + series.name + " is given in " + series.unit +
                    ", but the listing names no " + (length ? "time" : "length") +
                    " unit of the model to convert it to; give it in the model's units");
    }
    // Into the model's length cubed over its time, or its length.
    const double to_model =
        flow ? *factor * *time / (*length * *length * *length) : *factor / *length;
    // For a model in metres and days, l/s has the factor 0.001 * 86400 / 1 = 86.4, so 2 l/s become
    // 172.8 m³/d. Missing values stay missing.
    for (std::optional<double>& value : series.values) {
      if (value) {
        *value *= to_model;
      }
    }
  }
}

} // namespace tubnet
