/*
 * Turns one control record into an ArrayControl and answers with an empty text, or with a message
 * saying why the record is refused. parse_array_control splits the line into words and looks at
 * the first: one of four keywords leads to the reading by words, anything else passes the whole
 * line to parse_fixed_record, which goes by column positions instead. Both fill the control as
 * they go, so after a message it may hold part of a record and is meaningful only when the text is
 * empty.
 */
#include "modflow/array_control.h"

#include <algorithm>
#include <vector>

#include "modflow/fortran_field.h"
#include "text/letter_case.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// The model keeps this many characters of a format.
constexpr std::size_t FORMAT_WIDTH = 20;

// The characters of a fixed-column field, from column `first` (from 1), with
// every blank left out as Fortran's numeric input does.
std::string fixed_field(std::string_view line, std::size_t first, std::size_t width) {
  // `first` must be at least 1, since 0 would wrap round. A line that ends early gives a shorter
  // or empty field, and a tab takes up one column like any other character.
  std::string field;
  for (std::size_t i = first - 1; i < first - 1 + width && i < line.size(); ++i) {
    if (line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      field += line[i];
    }
  }
  return field;
}

std::string parse_fixed_record(std::string_view line, ArrayControl& control) {
  const std::string locat = fixed_field(line, 1, 10);
  std::int32_t unit = 0;
  // Blank columns leave the unit at 0, so the array becomes a constant further down.
  if (!locat.empty() && parse_integer(locat, unit) != NumberStatus::ok) {
    return "the record is neither a keyword record nor a fixed-column record: columns 1 to 10 "
           "hold " +
           quote_text(locat) + ", not a unit number";
  }
  // A blank multiplier reads as 0 and replaces the default of 1.
  double multiplier = 0.0;
  if (!read_fortran_field(line.size() > 10 ? line.substr(10, 10) : std::string_view(), 0,
                          multiplier)) {
    return "columns 11 to 20 of the fixed-column record hold " +
           quote_text(fixed_field(line, 11, 10)) + ", not a number";
  }
  const std::string_view format = line.size() > 20
                                      ? line.substr(20, std::min<std::size_t>(20, line.size() - 20))
                                      : std::string_view();
  control.constant = multiplier;
  if (unit == 0) {
    control.source = ArrayControl::Source::constant;
    return {};
  }
  if (unit < 0) {
    return "a negative unit in columns 1 to 10 asks for a binary array, which the model does "
           "not read in this form";
  }
  control.source = ArrayControl::Source::external;
  control.unit = unit;
  std::string trimmed(format);
  // For an all-blank format find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased. Leading blanks stay, because the starting column matters below.
  trimmed.erase(trimmed.find_last_not_of(" \r\t") + 1);
  if (trimmed.empty()) {
    return "the fixed-column record names unit " + std::to_string(unit) +
           " but no format in columns 21 to 40";
  }
  // The model takes (FREE) only as written from column 21, in capitals;
  // anything else there is a Fortran format.
  control.format = trimmed == "(FREE)" ? trimmed : upper_case(trimmed);
  // Both (free) and a (FREE) that starts in column 22 end here: the first differs in case, the
  // second keeps its leading blank.
  if (trimmed != "(FREE)" && control.format.find("FREE") != std::string::npos) {
    return "the format \"" + trimmed +
           "\" must be (FREE) in capitals from column 21 for the model to read it";
  }
  if (control.format == "(BINARY)") {
    return "(BINARY) in a fixed-column record is not read by the model";
  }
  return {};
}

} // namespace

std::string parse_array_control(std::string_view line, ArrayControl& control) {
  control = ArrayControl{};
  std::vector<std::string> words = split_record_words(line);
  const std::string keyword = words.empty() ? std::string() : upper_case(words[0]);
  if (keyword != "CONSTANT" && keyword != "INTERNAL" && keyword != "EXTERNAL" &&
      keyword != "OPEN/CLOSE") {
    return parse_fixed_record(line, control);
  }
  // SHIFT pairs may stand anywhere after the keyword and add up.
  std::vector<std::string> rest;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (upper_case(words[i]) == "SHIFT") {
      double shift = 0.0;
      if (i + 1 == words.size() || !parse_real(words[i + 1], shift, true)) {
        return "SHIFT must be followed by a number";
      }
      // The number is consumed with its SHIFT, so `rest` keeps only the positional words: INTERNAL
      // SHIFT 2 1.5 SHIFT 3 gives a shift of 5 and leaves 1.5 as the multiplier.
      control.shift += shift;
      ++i;
    } else {
      rest.push_back(words[i]);
    }
  }
  std::size_t next = 0;
  if (keyword == "CONSTANT") {
    control.source = ArrayControl::Source::constant;
    if (rest.empty() || !parse_real(rest[0], control.constant, true)) {
      return rest.empty() ? "CONSTANT needs its value"
                          : "CONSTANT needs its value, not " + quote_text(rest[0]);
    }
    return {};
  }
  if (keyword == "EXTERNAL") {
    control.source = ArrayControl::Source::external;
    if (rest.empty() || parse_integer(rest[0], control.unit) != NumberStatus::ok) {
      return rest.empty() ? "EXTERNAL needs a unit number"
                          : "EXTERNAL needs a unit number, not " + quote_text(rest[0]);
    }
    next = 1;
  } else if (keyword == "OPEN/CLOSE") {
    control.source = ArrayControl::Source::open_close;
    if (rest.empty()) {
      return "OPEN/CLOSE needs a file name";
    }
    control.path = rest[0];
    next = 1;
  } else {
    control.source = ArrayControl::Source::internal;
  }
  // [multiplier] [format] [print flag]: a word that is not a number is the
  // format, and the multiplier is then 1.
  if (next < rest.size() && parse_real(rest[next], control.constant, true)) {
    ++next;
  }
  if (next < rest.size()) {
    // For EXTERNAL 12 0.5 (10F8.2), `next` is 2 here, past the unit and the multiplier. Words
    // after the format are not looked at.
    control.format = upper_case(rest[next]).substr(0, FORMAT_WIDTH);
  }
  return {};
}

} // namespace tubnet
