#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/characters.h"
#include "text/eight_bytes.h"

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

// A real to full double precision, for texts that are not grid values: an
// optional minus, digits with an optional point, an optional exponent of a
// letter E or e; the whole text, and finite.
bool parse_double(std::string_view text, double& value);

// A real to full double precision by the rules of parse_real: an optional
// sign, digits with an optional point (at least one digit), and an optional
// exponent of a letter E, e, D or d, an optional sign and digits; with
// `sign_exponent`, also a sign alone and digits, as Fortran reads an
// exponent (1.5+3). The whole text, and finite; the nearest double.
bool parse_real(std::string_view text, double& value, bool sign_exponent = false);

// The usual value of a model's array, quickly, to double precision: an
// optional sign and at most 15 digits with an optional point. Returns the end
// of the number at `p`, or nullptr for another shape, which parse_real then
// decides; whatever follows is the caller's to judge. Digits and power of
// ten are both exact doubles then, so one division rounds correctly.
inline const char* read_short_decimal(const char* p, const char* end, double& value) {
  constexpr double POWERS_OF_TEN[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = p != end && *p == '-';
  p += p != end && (*p == '-' || *p == '+') ? 1 : 0;
  std::uint64_t digits = 0;
  std::ptrdiff_t count = 0;
  std::ptrdiff_t decimals = 0;
  for (; p != end && is_digit(*p) && count <= 15; ++p, ++count) {
    digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  if (p != end && *p == '.') {
    const char* const fraction_start = ++p;
    for (; p != end && is_digit(*p) && count <= 15; ++p, ++count) {
      digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    decimals = p - fraction_start;
  }
  if (count == 0 || count > 15 || (p != end && is_digit(*p))) {
    return nullptr;
  }
  const double result = static_cast<double>(digits) / POWERS_OF_TEN[decimals];
  value = negative ? -result : result;
  return p;
}

// The usual grid value, quickly: an optional minus and at most nine digits
// with an optional point, nothing else, worth at most 2^24 as digits. False,
// with `value` unchanged, for anything else, which parse_real then decides.
bool parse_short_decimal(std::string_view text, float& value);

// Powers of ten that a float holds exactly.
inline constexpr float EXACT_POWERS_OF_TEN[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// 10^-d for d up to 6, each the double nearest to it. For digits below 10^7
// and d up to 6, the short decimals of eight bytes, digits times this
// rounds to the same float as digits / 10^d: the tests check every such
// pair. A multiplication takes a fraction of the time of a division.
inline constexpr double INVERSE_POWERS_OF_TEN[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6};

// The digits of a short decimal that fits in eight bytes, from one load:
// at p, with at least eight bytes readable, digits with an optional point,
// seven characters at most, followed inside those eight bytes by a byte that
// is neither. Returns the end of the decimal with its digits as one number
// and the count of decimals, or nullptr when the text is of another shape.
inline const char* read_eight_byte_decimal(const char* p, std::uint32_t& digits, int& decimals) {
  if constexpr (!eight_bytes::AT_A_TIME) {
    return nullptr;
  } else {
    using eight_bytes::EVERY_BYTE;
    const std::uint64_t bytes = eight_bytes::load(p);
    // A digit byte becomes its value 0 to 9. A byte's high bit is then set
    // in `flags` where it is no digit: above 9, the sum reaches 0x80, or its
    // own high bit is set. Only a byte that is no digit and not the point
    // (0x1E, which sums to 0x94) can carry, and only into the bytes above it,
    // which are never looked at.
    const std::uint64_t low = bytes ^ (0x30 * EVERY_BYTE);
    const std::uint64_t flags = ((low + 0x76 * EVERY_BYTE) | low) & eight_bytes::HIGH_BITS;
    if (flags == 0) {
      return nullptr;
    }
    const auto bytes_below = [](int count) { return (std::uint64_t{1} << (8 * count)) - 1; };
    const auto point = static_cast<int>(eight_bytes::first_byte(flags));
    std::uint64_t digit_bytes = low & bytes_below(point);
    int count = point;
    int stop = point;
    decimals = 0;
    if (p[point] == '.') {
      const std::uint64_t after_point = flags & (flags - 1);
      if (after_point == 0) {
        return nullptr;
      }
      stop = static_cast<int>(eight_bytes::first_byte(after_point));
      decimals = stop - point - 1;
      count = stop - 1;
      // The decimals move down one byte, over the point.
      digit_bytes |= (low >> 8) & bytes_below(count) & ~bytes_below(point);
    }
    if (count == 0) {
      return nullptr;
    }
    // The first digit in the lowest byte; leading zero bytes are zero digits.
    digit_bytes <<= 8 * (8 - count);
    digit_bytes = (digit_bytes * 2561) >> 8;
    digit_bytes = ((digit_bytes & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    digits =
        static_cast<std::uint32_t>(((digit_bytes & 0x0000FFFF0000FFFF) * 42949672960001) >> 32);
    return p + stop;
  }
}

// The same at the start of [p, end): returns the end of the short decimal
// found there, or nullptr when there is none; whatever follows is the
// caller's to judge. Such a value is its digits divided by a power of ten,
// both exact floats, so one division rounds correctly (or the multiplication
// above, for the eight-byte ones). Inline: it is the innermost loop of
// reading a grid.
inline const char* read_short_decimal(const char* p, const char* end, float& value) {
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  if (end - p >= 8) {
    std::uint32_t short_digits = 0;
    int short_decimals = 0;
    if (const char* const stop = read_eight_byte_decimal(p, short_digits, short_decimals)) {
      const auto result = static_cast<float>(static_cast<double>(short_digits) *
                                             INVERSE_POWERS_OF_TEN[short_decimals]);
      value = negative ? -result : result;
      return stop;
    }
  }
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
