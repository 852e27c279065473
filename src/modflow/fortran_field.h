#pragma once

#include <string_view>

namespace tubnet {

// A field of a Fortran edit descriptor such as F8.2 read as the model reads
// it: blanks anywhere are ignored, a blank field is 0, and a number without a
// point has `decimals` implied decimals (12000 in F8.2 is 120.0), and a
// number without an exponent is divided by 10^scale (the kP of the format).
// The number itself is one that parse_real takes with Fortran's exponents.
// False when the field holds anything else.
bool read_fortran_field(std::string_view field, int decimals, double& value, int scale = 0);

} // namespace tubnet
