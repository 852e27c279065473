#pragma once

#include <cstdint>
#include <string_view>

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

// The same at the start of [begin, end): returns the end of the short decimal
// found there, or nullptr when there is none; whatever follows is the
// caller's to judge.
const char* read_short_decimal(const char* begin, const char* end, float& value);

} // namespace tubnet
