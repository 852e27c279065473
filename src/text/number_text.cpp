#include "text/number_text.h"

#include <charconv>
#include <cstddef>
#include <string>

namespace tubnet {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && is_digit(text[pos])) {
    ++pos;
  }
  return pos;
}

// Decimal exponent of the leading digit of a valid real, for telling an
// overflow from an underflow: positive means at least 1.
std::int64_t leading_digit_exponent(std::string_view text) {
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
      if (exponent < 1'000'000'000) {
        exponent = exponent * 10 + (text[pos] - '0');
      }
    }
    if (negative) {
      exponent = -exponent;
    }
  }
  return magnitude + exponent;
}

} // namespace

NumberStatus parse_integer(std::string_view text, std::int32_t& value) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || skip_digits(text, 0) != text.size()) {
    return NumberStatus::not_a_number;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), magnitude);
  const std::uint64_t limit =
      negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
  if (error != std::errc() || magnitude > limit) {
    return NumberStatus::out_of_range;
  }
  value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                   : static_cast<std::int32_t>(magnitude);
  return NumberStatus::ok;
}

NumberStatus parse_real(std::string_view text, float& value) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    ++pos;
  }
  const std::size_t int_end = skip_digits(text, pos);
  std::size_t digits = int_end - pos;
  pos = int_end;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t frac_end = skip_digits(text, pos + 1);
    digits += frac_end - pos - 1;
    pos = frac_end;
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
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      ++pos;
    }
    const std::size_t exponent_end = skip_digits(text, pos);
    if (exponent_end == pos || exponent_end != text.size()) {
      return NumberStatus::not_a_number;
    }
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
      std::from_chars(digits_text.data(), digits_text.data() + digits_text.size(),
                      result, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (leading_digit_exponent(text) > 0) {
      return NumberStatus::out_of_range;
    }
    result = text[0] == '-' ? -0.0f : 0.0f;
  } else if (error != std::errc() ||
             end != digits_text.data() + digits_text.size()) {
    return NumberStatus::not_a_number;
  }
  value = result;
  return NumberStatus::ok;
}

} // namespace tubnet
