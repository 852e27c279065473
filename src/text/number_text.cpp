/*
 * Turns number texts into integers, floats and doubles, and accepts a text only when all of it is
 * the number. Both parse_real overloads first try read_short_decimal, then check the form
 * themselves and leave the remaining cases to std::from_chars, after dropping a plus sign and
 * writing the exponent letter as e. The float overload has a step in between, which computes short
 * numbers from the digits it gathered. Except in parse_double, which hands `value` straight to
 * std::from_chars, `value` is written only on success.
 */
#include "text/number_text.h"

#include "text/characters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace tubnet {

namespace {

std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) {
    ++pos;
  }
  return pos;
}

// Decimal exponent of the leading digit of a valid real, for telling an
// overflow from an underflow: positive means at least 1.
std::int64_t leading_digit_exponent(std::string_view text) {
  // The text must have passed the form check of parse_real: the first character, and the one after
  // the exponent letter, are read without a test for the end.
  std::size_t pos = 0;
  if (text[pos] == '+' || text[pos] == '-') {
    ++pos;
  }
  std::int64_t magnitude = 0;
  bool found = false;
  std::size_t int_start = pos;
  pos = skip_digits(text, pos);
  for (std::size_t i = int_start; i < pos; ++i) {
    if (text[i] != '0') {
      magnitude = static_cast<std::int64_t>(pos - i);
      found = true;
      break;
    }
  }
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t frac_start = ++pos;
    pos = skip_digits(text, pos);
    for (std::size_t i = frac_start; !found && i < pos; ++i) {
      if (text[i] != '0') {
        // Zeros after the point count down: "0.5" gives 0 and "0.05" gives -1.
        magnitude = -static_cast<std::int64_t>(i - frac_start);
        found = true;
      }
    }
  }
  std::int64_t exponent = 0;
  if (pos < text.size()) {
    ++pos; // the exponent letter
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
      negative = text[pos] == '-';
      ++pos;
    }
    for (; pos < text.size(); ++pos) {
      // The exponent stops growing once it reaches 10^9, so that a long row of digits cannot
      // overflow it.
      if (exponent < 1'000'000'000) {
        exponent = exponent * 10 + (text[pos] - '0');
      }
    }
    if (negative) {
      exponent = -exponent;
    }
  }
  // For "0.001e5" this is -2 + 5 = 3, as 100 has three digits before the point.
  return magnitude + exponent;
}

} // namespace

NumberStatus parse_integer(std::string_view text, std::int32_t& value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return NumberStatus::not_a_number;
  }
  // One pass: the digits are checked and summed together, and the sum stops
  // growing once it is out of range.
  const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    if (!is_digit(c)) {
      return NumberStatus::not_a_number;
    }
    // The digits are still checked after the sum passes the limit, so "99999999999x" is
    // not_a_number and not out_of_range.
    if (magnitude <= limit) {
      magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  if (magnitude > limit) {
    return NumberStatus::out_of_range;
  }
  // Negated in 64 bits, as the magnitude 2147483648 of the smallest value does not fit an int32_t.
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
  return NumberStatus::ok;
}

bool parse_double(std::string_view text, double& value) {
  // std::from_chars reads "inf" and "nan" too, which std::isfinite refuses below; it takes no
  // leading plus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
         std::isfinite(value);
}

bool parse_short_decimal(std::string_view text, float& value) {
  const char* const end = text.data() + text.size();
  float result = 0.0f;
  // Read into a local, so that `value` keeps its old content when only a part of the text is
  // taken.
  if (read_short_decimal(text.data(), end, result) != end) {
    return false;
  }
  value = result;
  return true;
}

NumberStatus parse_real(std::string_view text, float& value) {
  if (parse_short_decimal(text, value)) {
    return NumberStatus::ok;
  }
  // Checks the form and gathers up to 19 significant digits on the way, for
  // the common case of a short decimal.
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    ++pos;
  }
  std::uint64_t mantissa = 0;
  std::int64_t decimal_exponent = 0;
  bool exact = true; // no nonzero digit dropped from the mantissa
  std::size_t digits = 0;
  const auto take_digit = [&](char c, bool after_point) {
    ++digits;
    // The mantissa stays below 10^18 and cannot overflow. Leading zeros leave it at 0 and use up
    // no room: "0.00012" gives mantissa 12 and exponent -5.
    if (mantissa < 100'000'000'000'000'000) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      decimal_exponent -= after_point ? 1 : 0;
    } else {
      exact = exact && c == '0';
      // A digit dropped before the point still makes the number ten times larger; one dropped
      // after it does not.
      decimal_exponent += after_point ? 0 : 1;
    }
  };
  for (; pos < text.size() && is_digit(text[pos]); ++pos) {
    take_digit(text[pos], false);
  }
  if (pos < text.size() && text[pos] == '.') {
    for (++pos; pos < text.size() && is_digit(text[pos]); ++pos) {
      take_digit(text[pos], true);
    }
  }
  if (digits == 0) {
    return NumberStatus::not_a_number;
  }
  bool d_exponent = false;
  if (pos < text.size()) {
    const char letter = text[pos];
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
      return NumberStatus::not_a_number;
    }
    d_exponent = letter == 'D' || letter == 'd';
    ++pos;
    bool negative_exponent = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      negative_exponent = text[pos] == '-';
      ++pos;
    }
    const std::size_t exponent_start = pos;
    std::int64_t exponent = 0;
    for (; pos < text.size() && is_digit(text[pos]); ++pos) {
      exponent = std::min<std::int64_t>(exponent * 10 + (text[pos] - '0'), 1'000'000'000);
    }
    if (pos == exponent_start || pos != text.size()) {
      return NumberStatus::not_a_number;
    }
    decimal_exponent += negative_exponent ? -exponent : exponent;
  }

  // Both the digits and the power of ten are exact floats here, so one
  // multiplication or division rounds correctly to the nearest float.
  if (exact && mantissa <= (1u << 24) && decimal_exponent >= -10 && decimal_exponent <= 10) {
    // For "1.5D2" the mantissa is 15 and the exponent -1 + 2 = 1, so the result is 15 * 10 = 150.
    float result = static_cast<float>(mantissa);
    if (decimal_exponent < 0) {
      result /= EXACT_POWERS_OF_TEN[-decimal_exponent];
    } else {
      result *= EXACT_POWERS_OF_TEN[decimal_exponent];
    }
    value = negative ? -result : result;
    return NumberStatus::ok;
  }

  // std::from_chars takes neither a plus sign nor the letter D.
  std::string_view digits_text = text;
  if (digits_text[0] == '+') {
    digits_text.remove_prefix(1);
  }
  std::string spelled;
  if (d_exponent) {
    spelled.assign(digits_text);
    spelled[spelled.find_first_of("Dd")] = 'e';
    digits_text = spelled;
  }
  float result = 0.0f;
  const auto [end, error] =
      std::from_chars(digits_text.data(), digits_text.data() + digits_text.size(), result,
                      std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // std::from_chars reports too large and too small alike. "1e50" gives 1 + 50 = 51 and is out
    // of range; "1e-60" gives 1 - 60 = -59 and becomes a zero with the number's sign, with status
    // ok.
    if (leading_digit_exponent(text) > 0) {
      return NumberStatus::out_of_range;
    }
    result = negative ? -0.0f : 0.0f;
  } else if (error != std::errc() || end != digits_text.data() + digits_text.size()) {
    return NumberStatus::not_a_number;
  }
  value = result;
  return NumberStatus::ok;
}

// Unlike the float overload it gives no reason for a failure: "1e400" and "1e-400" are false just
// as a malformed text is. With `sign_exponent` a sign alone may begin the exponent, so that
// "1.5-3" is 0.0015.
bool parse_real(std::string_view text, double& value, bool sign_exponent) {
  const char* const end = text.data() + text.size();
  double quick = 0.0;
  if (read_short_decimal(text.data(), end, quick) == end) {
    value = quick;
    return true;
  }
  // The form checked, then spelled as std::from_chars reads it (no plus
  // sign, the letter e): on the stack, or for a long text on the heap. The
  // spelling is at most one character longer than the text.
  char buffer[64];
  std::string long_spelling;
  if (text.size() + 1 > sizeof buffer) {
    long_spelling.resize(text.size() + 1);
  }
  char* const spelled = long_spelling.empty() ? buffer : long_spelling.data();
  std::size_t length = 0;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') {
      spelled[length++] = '-';
    }
    ++pos;
  }
  std::size_t digits = 0;
  bool point = false;
  // A second point ends the loop and is then refused, as it is no exponent letter.
  for (; pos < text.size() && (is_digit(text[pos]) || (text[pos] == '.' && !point)); ++pos) {
    point = point || text[pos] == '.';
    digits += is_digit(text[pos]) ? 1U : 0U;
    spelled[length++] = text[pos];
  }
  if (digits == 0) {
    return false;
  }
  if (pos < text.size()) {
    const char marker = text[pos];
    const bool letter = marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D';
    if (!letter && !(sign_exponent && (marker == '+' || marker == '-'))) {
      return false;
    }
    // A sign that stands in for the letter is not passed over here, but copied below as the
    // exponent's sign; the e added before it is the one character by which the spelling can
    // outgrow the text.
    pos += letter ? 1 : 0;
    spelled[length++] = 'e';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      spelled[length++] = text[pos++];
    }
    if (pos == text.size()) {
      return false;
    }
    for (; pos < text.size(); ++pos) {
      if (!is_digit(text[pos])) {
        return false;
      }
      spelled[length++] = text[pos];
    }
  }
  double result = 0.0;
  const auto [stop, error] = std::from_chars(spelled, spelled + length, result);
  if (error != std::errc() || stop != spelled + length || !std::isfinite(result)) {
    return false;
  }
  value = result;
  return true;
}

} // namespace tubnet
