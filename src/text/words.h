#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tubnet {

// The words of a line: the runs of characters between blanks and tabs.
std::vector<std::string_view> split_words(std::string_view line);

// The first position from `pos` on that does not hold a blank (' '), or
// the size of `text`.
std::size_t skip_spaces(std::string_view text, std::size_t pos);

// The first word of `rest`, taken off it; empty when none is left. For a
// long line of which only the first words are wanted.
std::string_view take_word(std::string_view& rest);

// The last word of `line`; empty when it has none.
std::string_view last_word(std::string_view line);

// The words of a record line as the model splits them: separated by blanks,
// tabs or commas; a word that starts with ' or " runs to the matching quote,
// which is not part of it. A word that starts with # and everything after
// it are a comment and left out.
std::vector<std::string> split_record_words(std::string_view line);

// The fields of a line of delimited text split at `separator`, each without
// the blanks around it; a field in double quotes keeps separators inside,
// and "" stands for one quote.
std::vector<std::string> split_delimited(std::string_view line, char separator);

// Whether `line` holds nothing but blanks and tabs.
bool is_blank(std::string_view line);

} // namespace tubnet
