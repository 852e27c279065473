/*
 * Splits a record line in one left-to-right scan, in which each turn of the loop skips separators
 * and then takes one quoted or plain word.
 */
#include "modflow/record_words.h"

namespace tubnet {

namespace {

bool separates(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r';
}

} // namespace

std::vector<std::string> record_words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && separates(line[pos])) {
      ++pos;
    }
    // Tested only where a word would begin, so a#b stays one word.
    if (pos == line.size() || line[pos] == '#') {
      return words;
    }
    if (line[pos] == '\'' || line[pos] == '"') {
      const char quote = line[pos];
      const std::size_t end = line.find(quote, pos + 1);
      // Without a closing quote the word runs to the end of the line.
      const std::size_t stop = end == std::string_view::npos ? line.size() : end;
      words.emplace_back(line.substr(pos + 1, stop - pos - 1));
      pos = end == std::string_view::npos ? line.size() : end + 1;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !separates(line[pos])) {
      ++pos;
    }
    words.emplace_back(line.substr(start, pos - start));
  }
}

} // namespace tubnet
