#include "modflow/fortran_number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "text/characters.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

// The parts of a Fortran real: sign, the digits with the point as written,
// whether a point was there, and the exponent. False for another shape.
struct RealParts {
  bool negative = false;
  std::string mantissa; // digits, with a point when one was written
  bool has_point = false;
  bool has_exponent = false;
  long long exponent = 0;
};

bool split_real(std::string_view text, RealParts& parts) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  bool digits = false;
  for (; i < text.size() && (is_digit(text[i]) || (text[i] == '.' && !parts.has_point)); ++i) {
    parts.has_point = parts.has_point || text[i] == '.';
    digits = digits || is_digit(text[i]);
    parts.mantissa += text[i];
  }
  if (!digits) {
    return false;
  }
  if (i == text.size()) {
    return true;
  }
  const char marker = text[i];
  if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
    ++i;
  } else if (marker != '+' && marker != '-') {
    return false;
  }
  parts.has_exponent = true;
  bool exponent_negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    exponent_negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) {
    return false;
  }
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) {
      return false;
    }
    if (parts.exponent < 100'000) { // beyond every double; keeps the sum small
      parts.exponent = parts.exponent * 10 + (text[i] - '0');
    }
  }
  if (exponent_negative) {
    parts.exponent = -parts.exponent;
  }
  return true;
}

// The nearest double to mantissa x 10^exponent, read in one step so that it
// is rounded once.
bool to_double(const RealParts& parts, long long exponent, double& value) {
  std::string text = parts.negative ? "-" : "";
  text += parts.mantissa;
  text += 'e';
  text += std::to_string(exponent);
  double result = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(result)) {
    return false;
  }
  value = result;
  return true;
}

} // namespace

bool parse_fortran_real(std::string_view text, double& value) {
  RealParts parts;
  return split_real(text, parts) && to_double(parts, parts.exponent, value);
}

bool parse_fortran_integer(std::string_view text, std::int32_t& value) {
  return parse_integer(text, value) == NumberStatus::ok;
}

bool read_fortran_field(std::string_view field, int decimals, double& value, int scale) {
  std::string packed;
  for (const char c : field) {
    if (c != ' ' && c != '\t') {
      packed += c;
    }
  }
  if (packed.empty()) {
    value = 0.0;
    return true;
  }
  RealParts parts;
  if (!split_real(packed, parts)) {
    return false;
  }
  const long long exponent = (parts.has_point ? parts.exponent : parts.exponent - decimals) -
                             (parts.has_exponent ? 0 : scale);
  return to_double(parts, exponent, value);
}

} // namespace tubnet
