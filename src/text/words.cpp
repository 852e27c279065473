#include "text/words.h"

namespace tubnet {

namespace {

bool separates(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && separates(line[pos])) {
      ++pos;
    }
    if (pos == line.size()) {
      return words;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !separates(line[pos])) {
      ++pos;
    }
    words.push_back(line.substr(start, pos - start));
  }
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

} // namespace tubnet
