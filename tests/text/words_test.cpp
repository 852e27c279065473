#include "text/words.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tubnet {
namespace {

bool separates(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The words of a line found one character at a time.
std::vector<std::string_view> words_one_by_one(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && separates(line[pos])) {
      ++pos;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !separates(line[pos])) {
      ++pos;
    }
    if (pos > start) {
      words.push_back(line.substr(start, pos - start));
    }
  }
  return words;
}

TEST(Words, SplitAtBlanksTabsAndCarriageReturnsOnly) {
  static constexpr char odd_bytes[] = "abcdefg\x01hij \x1f\x7f\x80\xff x\0y";
  struct Case {
    std::string_view line;
    std::vector<std::string_view> words;
  };
  const Case cases[] = {
      {"", {}},
      {"        ", {}},
      {"    1  100.2148          100.2898        -11.79049",
       {"1", "100.2148", "100.2898", "-11.79049"}},
      {"\t a\tb\r\rc  ", {"a", "b", "c"}},
      // Other control characters, bytes above 127 and a zero byte belong to
      // the word, wherever they stand among its eight-byte stretches.
      {std::string_view(odd_bytes, sizeof odd_bytes - 1),
       {"abcdefg\x01hij", "\x1f\x7f\x80\xff", std::string_view("x\0y", 3)}},
      {"1234567 89abcdefg 0123456789abcdef\t", {"1234567", "89abcdefg", "0123456789abcdef"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_words(c.line), c.words) << c.line;
  }
}

TEST(Words, AgreeWithTheSearchOneCharacterAtATime) {
  // Lines of every length up to three stretches of eight, of characters
  // that separate, that come close to separating, and that do not.
  const std::string alphabet = std::string(" \t\r\n\x01\x1f!a9\x80\xff") + '\0';
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string line(static_cast<std::size_t>(trial % 25), ' ');
    for (char& c : line) {
      c = alphabet[pick(random)];
    }
    ASSERT_EQ(split_words(line), words_one_by_one(line)) << trial;
    for (std::size_t from = 0; from <= line.size(); ++from) {
      std::size_t spaces_end = from;
      while (spaces_end < line.size() && line[spaces_end] == ' ') {
        ++spaces_end;
      }
      ASSERT_EQ(skip_spaces(line, from), spaces_end) << trial << " from " << from;
    }
  }
}

TEST(Words, LastWordAndBlankLines) {
  EXPECT_EQ(last_word("  NODE#  HEAD  QFIX \r"), "QFIX");
  EXPECT_EQ(last_word(" \t "), "");
  EXPECT_TRUE(is_blank_line(" \t\r"));
  EXPECT_FALSE(is_blank_line("  x"));
}

} // namespace
} // namespace tubnet
