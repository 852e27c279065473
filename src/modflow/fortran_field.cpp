#include "modflow/fortran_field.h"

#include <algorithm>
#include <string>

#include "text/characters.h"
#include "text/number_text.h"

namespace tubnet {

bool read_fortran_field(std::string_view field, int decimals, double& value, int scale) {
  // The field without its blanks: the mantissa, and the exponent if any.
  std::string packed;
  for (const char c : field) {
    if (!is_blank(c)) {
      packed += c;
    }
  }
  if (packed.empty()) {
    value = 0.0;
    return true;
  }
  const std::size_t start = packed[0] == '+' || packed[0] == '-' ? 1 : 0;
  std::size_t exponent_at = packed.find_first_of("eEdD+-", start);
  const bool has_point = packed.find('.') < exponent_at;
  const bool has_exponent = exponent_at != std::string::npos;
  // Implied decimals and the scale factor move the decimal exponent, which
  // one reading then rounds once.
  const long long shift = (has_point ? 0 : -decimals) - (has_exponent ? 0 : scale);
  if (shift != 0) {
    long long exponent = 0;
    if (has_exponent) {
      std::size_t digits =
          exponent_at + (packed[exponent_at] == '+' || packed[exponent_at] == '-' ? 0 : 1);
      if (digits < packed.size() && (packed[digits] == '+' || packed[digits] == '-')) {
        ++digits;
      }
      std::string_view written = std::string_view(packed).substr(digits);
      if (written.empty() || written.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
      }
      // Beyond nine digits the value is 0 or out of every range all the same.
      written.remove_prefix(std::min(written.find_first_not_of('0'), written.size() - 1));
      exponent = written.size() > 9 ? 999'999'999 : std::stoll(std::string(written));
      if (packed[digits - 1] == '-') {
        exponent = -exponent;
      }
      packed.erase(exponent_at);
    }
    exponent_at = packed.size();
    packed += 'e';
    packed += std::to_string(exponent + shift);
  }
  return parse_real(packed, value, true);
}

} // namespace tubnet
