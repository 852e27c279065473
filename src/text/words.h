#pragma once

#include <string_view>
#include <vector>

namespace tubnet {

// The words of a line: the runs of characters between blanks and tabs.
std::vector<std::string_view> split_words(std::string_view line);

// Whether `line` holds nothing but blanks and tabs.
bool is_blank(std::string_view line);

} // namespace tubnet
