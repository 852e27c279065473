/*
 * Cuts lines into words. The functions returning string_view point into the caller's text, which
 * must outlive the result; split_record_words copies its words and also heeds commas, quotation
 * marks and # comments.
 */
#include "text/words.h"

#include <algorithm>
#include <string>

namespace tubnet {

namespace {

bool separates_split_record_words(char c) {
  return separates_word(c) || c == ',';
}

} // namespace

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Scans backwards from the end, so the words before the last are never read; a line of separators
// alone gives an empty view.
std::string_view last_word(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && separates_word(line[end - 1])) {
    --end;
  }
  std::size_t start = end;
  while (start > 0 && !separates_word(line[start - 1])) {
    --start;
  }
  return line.substr(start, end - start);
}

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  // Each call takes its word off the front of `line`, a by-value copy, so the caller's view keeps
  // its extent.
  for (std::string_view word = take_word(line); !word.empty(); word = take_word(line)) {
    words.push_back(word);
  }
  return words;
}

bool is_blank_line(std::string_view line) {
  // A loop of its own: the search for any of a set of characters looks each
  // one up in the set, which made this a tenth of reading a listing.
  return std::all_of(line.begin(), line.end(), separates_word);
}

std::vector<std::string> split_record_words(std::string_view line) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    // A run of separators counts as one: "a,,b" gives two words, with no empty one between.
    while (pos < line.size() && separates_split_record_words(line[pos])) {
      ++pos;
    }
    // Tested only where a word would start, so "a#b" stays whole while "a,#b" gives just "a".
    if (pos == line.size() || line[pos] == '#') {
      return words;
    }
    if (line[pos] == '\'' || line[pos] == '"') {
      const char quote = line[pos];
      const std::size_t end = line.find(quote, pos + 1);
      // An unclosed quotation runs to the end of the line; an empty one, '', still adds an empty
      // word.
      const std::size_t stop = end == std::string_view::npos ? line.size() : end;
      words.emplace_back(line.substr(pos + 1, stop - pos - 1));
      pos = end == std::string_view::npos ? line.size() : end + 1;
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !separates_split_record_words(line[pos])) {
      ++pos;
    }
    words.emplace_back(line.substr(start, pos - start));
  }
}

} // namespace tubnet
