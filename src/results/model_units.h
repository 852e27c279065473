#pragma once

#include <string>

namespace tubnet {

// The model's units as a listing names them ("METERS", "DAYS"), written for
// people: the symbol of a length or a time ("m", "d"; the name in small
// letters for a unit without one, "model units" for none named), and of a
// flow, a volume over a time ("m³/d"; "m3/d" in plain ASCII).
std::string length_symbol(const std::string& length_unit);
std::string time_symbol(const std::string& time_unit);
std::string flow_symbol(const std::string& length_unit, const std::string& time_unit,
                        bool ascii = false);
// The time unit's name in small letters ("days"), or "model time units".
std::string time_name(const std::string& time_unit);

} // namespace tubnet
