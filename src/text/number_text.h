#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/characters.h"

namespace tubnet {

enum class NumberStatus {
  ok,
  not_a_number, // anything but the forms below
  out_of_range, // an integer beyond 32 bits, a real beyond the 32-bit float range
};

// An integer: an optional sign and digits, nothing else. `value` changes only
// when the result is ok.
NumberStatus parse_integer(std::string_view text, std::int32_t& value);

// A real: an optional sign, digits with an optional point (at least one digit),
// and an optional exponent of a letter E, e, D or d, an optional sign and
// digits. The result is the 32-bit float nearest to the decimal value; a value
// too small for it becomes zero. `value` changes only when the result is ok.
NumberStatus parse_real(std::string_view text, float& value);

// The usual grid value, quickly: an optional minus and at most nine digits
// with an optional point, nothing else, worth at most 2^24 as digits. False,
// with `value` unchanged, for anything else, which parse_real then decides.
bool parse_short_decimal(std::string_view text, float& value);

// Powers of ten that a float holds exactly.
inline constexpr float EXACT_POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The same at the start of [p, end): returns the end of the short decimal
// found there, or nullptr when there is none; whatever follows is the
// caller's to judge. Such a value is its digits divided by a power of ten,
// both exact floats, so one division rounds correctly. Inline: it is the
// innermost loop of reading a grid.
inline const char* read_short_decimal(const char* p, const char* end, float& value) {
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  const char* const whole_start = p;
  std::uint64_t digits = 0;
  while (p != end && is_digit(*p)) {
    digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
  }
  std::ptrdiff_t count = p - whole_start;
  std::ptrdiff_t decimals = 0;
  if (p != end && *p == '.') {
    const char* const fraction_start = ++p;
    while (p != end && is_digit(*p)) {
      digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    decimals = p - fraction_start;
    count += decimals;
  }
  // Nine digits cannot overflow the 64-bit sum.
  if (count == 0 || count > 9 || digits > (1u << 24)) {
    return nullptr;
  }
  float result = static_cast<float>(digits);
  if (decimals > 0) {
    result /= EXACT_POWERS_OF_TEN[decimals];
  }
  value = negative ? -result : result;
  return p;
}

} // namespace tubnet
