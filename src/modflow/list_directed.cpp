#include "modflow/list_directed.h"

#include <cstdint>

#include "modflow/fortran_number.h"
#include "text/quoted_text.h"

namespace tubnet {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

bool ends_value(char c) {
  return is_blank(c) || c == ',' || c == '/';
}

} // namespace

std::string read_list_directed(std::string_view first_line,
                               const std::function<bool(std::string_view&)>& next_line,
                               std::size_t count,
                               const std::function<void(std::size_t, double)>& put,
                               bool integers) {
  std::string_view line = first_line;
  std::size_t pos = 0;
  std::size_t next_value = 0;
  bool after_comma = true; // a comma now gives a null value
  while (next_value < count) {
    while (pos < line.size() && is_blank(line[pos])) {
      ++pos;
    }
    if (pos == line.size()) {
      if (!next_line(line)) {
        return "the file ends after " + std::to_string(next_value) + " of " +
               std::to_string(count) + " values";
      }
      pos = 0;
      continue;
    }
    if (line[pos] == ',') {
      if (after_comma) {
        ++next_value; // null value
      }
      after_comma = true;
      ++pos;
      continue;
    }
    if (line[pos] == '/') {
      return {};
    }
    std::size_t end = pos;
    while (end < line.size() && !ends_value(line[end])) {
      ++end;
    }
    const std::string_view word = line.substr(pos, end - pos);
    pos = end;
    after_comma = false;
    std::size_t copies = 1;
    std::string_view text = word;
    if (const std::size_t star = word.find('*'); star != std::string_view::npos) {
      std::int32_t repeat = 0;
      if (!parse_fortran_integer(word.substr(0, star), repeat) || repeat < 1 ||
          word.substr(0, star).front() == '+') {
        return quote_text(word) + " is not a number";
      }
      copies = static_cast<std::size_t>(repeat);
      text = word.substr(star + 1);
      if (text.empty()) {
        next_value += std::min(copies, count - next_value); // null values
        continue;
      }
    }
    double value = 0.0;
    std::int32_t integer = 0;
    if (integers ? !parse_fortran_integer(text, integer) : !parse_fortran_real(text, value)) {
      return quote_text(word) + (integers ? " is not an integer" : " is not a number");
    }
    if (integers) {
      value = integer;
    }
    for (; copies > 0 && next_value < count; --copies) {
      put(next_value++, value);
    }
  }
  return {};
}

} // namespace tubnet
