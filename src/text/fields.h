#pragma once

#include <cstdint>
#include <string>

namespace tubnet {

// Widest field the writers take, and the most decimals of a fixed field. A
// writer stores MAX_FIELD_WIDTH bytes at `out` whatever the width, so `out`
// must have room for that many; only the first `width` are the field.
inline constexpr int MAX_FIELD_WIDTH = 16;
inline constexpr int MAX_FIELD_DECIMALS = 2;

// int(w): `value` right-aligned in `width` characters with leading blanks and
// a minus sign right before its first digit; `width` asterisks when it does not
// fit. Returns the end of the field.
char* put_int_field(char* out, std::int64_t value, int width);

// fixed(w,d): `value` rounded to `decimals` decimals, 0 or 2 (half away from zero, on
// the exact stored value) and right-aligned in `width` characters, always with
// a point; with no decimals the point ends the field. A value between -1 and 1
// gets a 0 before its point when the field has room for it. `width` asterisks
// when it does not fit, also when rounding carries it into one more digit.
// Returns the end of the field.
char* put_fixed_field(char* out, float value, int width, int decimals);

// How many decimal digits `value`, 0 or more, has.
int digit_count(std::int64_t value);

// The digits of fixed(w,d) without the padding, e.g. "75.50".
std::string fixed_digits(float value, int decimals);

} // namespace tubnet
