#pragma once

#include <string>
#include <string_view>

namespace tubnet {

// `text` in capitals, or in small letters; bytes beyond ASCII as they are.
std::string upper_case(std::string_view text);
std::string lower_case(std::string_view text);

} // namespace tubnet
