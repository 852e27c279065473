#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tubnet {

// The words of a record line of a model file as the model splits them:
// separated by blanks, tabs or commas; a word that starts with ' or " runs to
// the matching quote, which is not part of it. A word that starts with # and
// everything after it are a comment and left out.
std::vector<std::string> record_words(std::string_view line);

} // namespace tubnet
