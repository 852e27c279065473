/*
 * Changes case byte by byte on a copy, so the length stays the same.
 */
#include "text/letter_case.h"

#include <cctype>

namespace tubnet {

std::string upper_case(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // toupper takes only unsigned char values and EOF, so a negative char must be cast first.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

std::string lower_case(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower;
}

} // namespace tubnet
