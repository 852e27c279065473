#include "text/fields.h"

#include <bit>
#include <cstring>

namespace tubnet {

namespace {

char* put_asterisks(char* out, int width) {
  std::memset(out, '*', static_cast<std::size_t>(width));
  return out + width;
}

int digit_count(std::uint64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// Writes the digits of `value` so that the last one lands just before `end`.
void put_digits_before(char* end, std::uint64_t value) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
}

constexpr std::uint64_t POWERS_OF_TEN[] = {1, 10, 100, 1000};

// |value| * 10^decimals rounded half away from zero, from the exact binary
// value. False when it is too large for any field.
bool scaled_magnitude(float value, int decimals, std::uint64_t& scaled) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const int biased_exponent = static_cast<int>((bits >> 23) & 0xFF);
  std::uint64_t mantissa = bits & 0x7FFFFF;
  if (biased_exponent == 0xFF) {
    return false; // not finite
  }
  int exponent = 0; // value = mantissa * 2^exponent
  if (biased_exponent == 0) {
    exponent = -149;
  } else {
    mantissa |= 0x800000;
    exponent = biased_exponent - 150;
  }
  const std::uint64_t scaled_mantissa = mantissa * POWERS_OF_TEN[decimals];
  if (exponent >= 0) {
    // Anything of 2^24 * 2^30 and more has too many digits for a field.
    if (exponent > 30) {
      return false;
    }
    scaled = scaled_mantissa << exponent;
    return true;
  }
  const int shift = -exponent;
  if (shift >= 40) {
    scaled = 0; // below 2^34 / 2^40: rounds to zero
    return true;
  }
  const std::uint64_t remainder = scaled_mantissa & ((std::uint64_t{1} << shift) - 1);
  scaled = scaled_mantissa >> shift;
  if (remainder >= (std::uint64_t{1} << (shift - 1))) {
    ++scaled;
  }
  return true;
}

} // namespace

char* put_int_field(char* out, std::int64_t value, int width) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int length = digit_count(magnitude) + (negative ? 1 : 0);
  if (length > width) {
    return put_asterisks(out, width);
  }
  char* const end = out + width;
  std::memset(out, ' ', static_cast<std::size_t>(width - length));
  put_digits_before(end, magnitude);
  if (negative) {
    end[-length] = '-';
  }
  return end;
}

char* put_fixed_field(char* out, float value, int width, int decimals) {
  std::uint64_t scaled = 0;
  if (!scaled_magnitude(value, decimals, scaled)) {
    return put_asterisks(out, width);
  }
  const bool negative = value < 0.0f;
  const std::uint64_t whole = scaled / POWERS_OF_TEN[decimals];
  const std::uint64_t fraction = scaled % POWERS_OF_TEN[decimals];
  // The digits before the point: none for a value below 1 when there are
  // decimals, unless the field has room for the 0.
  const int required = (negative ? 1 : 0) + 1 + decimals;
  int whole_digits = (whole > 0 || decimals == 0) ? digit_count(whole) : 0;
  if (required + whole_digits > width) {
    return put_asterisks(out, width);
  }
  if (whole_digits == 0 && required + 1 <= width) {
    whole_digits = 1;
  }
  const int length = required + whole_digits;
  char* const end = out + width;
  std::memset(out, ' ', static_cast<std::size_t>(width - length));
  char* point = end - decimals - 1;
  if (decimals > 0) {
    std::memset(point + 1, '0', static_cast<std::size_t>(decimals));
    put_digits_before(end, fraction);
  }
  *point = '.';
  if (whole_digits > 0) {
    put_digits_before(point, whole);
  }
  if (negative) {
    end[-length] = '-';
  }
  return end;
}

} // namespace tubnet
