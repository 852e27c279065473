#include "text/fields.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace tubnet {

namespace {

// A field is assembled right-aligned in a blank scratch, ending 2 *
// MAX_FIELD_WIDTH bytes in (room for the longest number), then copied out
// whole with one store of MAX_FIELD_WIDTH bytes: no call per field, no loop
// over the blanks.
struct FieldScratch {
  char text[3 * MAX_FIELD_WIDTH];
  FieldScratch() { std::memcpy(text, BLANKS, sizeof text); }
  char* right_edge() { return text + 2 * MAX_FIELD_WIDTH; }
  static constexpr char BLANKS[3 * MAX_FIELD_WIDTH + 1] =
      "                                                ";
};

constexpr char ASTERISKS[MAX_FIELD_WIDTH + 1] = "****************";

char* put_scratch(char* out, FieldScratch& scratch, const char* begin, int width) {
  if (scratch.right_edge() - begin > width) {
    std::memcpy(out, ASTERISKS, MAX_FIELD_WIDTH);
  } else {
    std::memcpy(out, scratch.right_edge() - width, MAX_FIELD_WIDTH);
  }
  return out + width;
}

// Writes the digits of `value` so that the last one lands just before `end`;
// returns where the first one landed.
char* put_digits_before(char* end, std::uint64_t value) {
  static constexpr char PAIRS[] = "00010203040506070809101112131415161718192021222324"
                                  "25262728293031323334353637383940414243444546474849"
                                  "50515253545556575859606162636465666768697071727374"
                                  "75767778798081828384858687888990919293949596979899";
  while (value >= 100) {
    const std::uint64_t pair = value % 100;
    value /= 100;
    end -= 2;
    std::memcpy(end, PAIRS + 2 * pair, 2);
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, PAIRS + 2 * value, 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

constexpr std::uint64_t POWERS_OF_TEN[] = {1, 10, 100};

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

// The body of put_fixed_field for a fixed number of decimals, so that the
// divisions by 10^decimals are by a constant (a multiplication) rather than
// by a value known only at run time.
template <int DECIMALS> char* put_fixed_with(char* out, float value, int width) {
  constexpr std::uint64_t SCALE = POWERS_OF_TEN[DECIMALS];
  std::uint64_t scaled = 0;
  if (!scaled_magnitude(value, DECIMALS, scaled)) {
    std::memcpy(out, ASTERISKS, MAX_FIELD_WIDTH);
    return out + width;
  }
  FieldScratch scratch;
  char* const end = scratch.right_edge();
  char* begin = end;
  if constexpr (DECIMALS > 0) {
    // Zeros first, so that the decimals keep their leading zeros.
    std::memset(end - DECIMALS, '0', MAX_FIELD_DECIMALS);
    put_digits_before(end, scaled % SCALE);
    begin -= DECIMALS;
  }
  *--begin = '.';
  const std::uint64_t whole = scaled / SCALE;
  const bool negative = value < 0.0f;
  // A value below 1 shows its 0 before the point only where the field has
  // room for it; with no decimals the 0 is the only digit and always shown.
  const int sign_length = negative ? 1 : 0;
  if (whole > 0 || DECIMALS == 0 || static_cast<int>(end - begin) + sign_length + 1 <= width) {
    begin = put_digits_before(begin, whole);
  }
  if (negative) {
    *--begin = '-';
  }
  return put_scratch(out, scratch, begin, width);
}

} // namespace

char* put_int_field(char* out, std::int64_t value, int width) {
  FieldScratch scratch;
  const bool negative = value < 0;
  char* begin =
      put_digits_before(scratch.right_edge(), negative ? 0 - static_cast<std::uint64_t>(value)
                                                       : static_cast<std::uint64_t>(value));
  if (negative) {
    *--begin = '-';
  }
  return put_scratch(out, scratch, begin, width);
}

char* put_fixed_field(char* out, float value, int width, int decimals) {
  switch (decimals) {
  case 0:
    return put_fixed_with<0>(out, value, width);
  default:
    return put_fixed_with<2>(out, value, width);
  }
}

std::string fixed_digits(float value, int decimals) {
  char field[MAX_FIELD_WIDTH];
  put_fixed_field(field, value, MAX_FIELD_WIDTH, decimals);
  const std::string_view text(field, MAX_FIELD_WIDTH);
  return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

int digit_count(std::int64_t value) {
  int count = 1;
  for (; value >= 10; value /= 10) {
    ++count;
  }
  return count;
}

} // namespace tubnet
