#pragma once

#include <cstdint>
#include <string_view>

namespace tubnet {

// A real as the model's list-directed read takes it: an optional sign,
// digits with an optional point (at least one digit), and an optional
// exponent: a letter E or D (any case) with an optional sign, or a sign
// alone, then digits. `value` is the nearest double; false for anything else
// and for a value beyond the double range.
bool parse_fortran_real(std::string_view text, double& value);

// An integer as the model's list-directed read takes it: an optional sign
// and digits, within 32 bits.
bool parse_fortran_integer(std::string_view text, std::int32_t& value);

// A field of a Fortran edit descriptor such as F8.2 read as the model reads
// it: blanks anywhere are ignored, a blank field is 0, and a number without a
// point has `decimals` implied decimals (12000 in F8.2 is 120.0), and a
// number without an exponent is divided by 10^scale (the kP of the format).
// False when the field holds anything else.
bool read_fortran_field(std::string_view field, int decimals, double& value, int scale = 0);

} // namespace tubnet
