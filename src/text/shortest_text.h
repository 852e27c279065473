#pragma once

#include <string>

namespace tubnet {

// The shortest text that reads back as exactly `value`, such as 95.5 or
// 1e+20: for a float as tubnet keeps elevations, for a double as the model
// keeps its arrays and coordinates.
std::string shortest_text(float value);
std::string shortest_text(double value);

// The same in plain decimals, without an exponent, such as 512425 or
// 5271750.25: for coordinates, which people read as they wrote them.
std::string decimal_text(double value);

// `value` rounded to at most `digits` significant digits, such as 0.0123 or
// 1.5e+06, for a text that people read rather than one read back.
std::string significant_text(double value, int digits);

} // namespace tubnet
