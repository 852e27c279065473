#include "text/line_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace tubnet {
namespace {

std::vector<std::string> lines_of(const std::string& bytes) {
  MemorySource source(bytes);
  LineSource lines(source);
  std::vector<std::string> result;
  std::string_view line;
  while (lines.next_line(line)) {
    // Each view is copied into a string at once, so the list does not depend on how long the
    // source keeps a line's bytes.
    result.emplace_back(line);
  }
  return result;
}

TEST(LineSource, SplitsLinesAsRealFilesHoldThem) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // CR CR LF ends one line, but two CRs without an LF end two. The mark's bytes are a literal of
  // their own because \xBF would otherwise take the digit 2 into its escape. The NUL row gives
  // lengths, as a plain C string would stop at the NUL.
  const Case cases[] = {
      {"empty file", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"last line without line end", "a\nb", {"a", "b"}},
      {"last line CR without LF", "a\r", {"a"}},
      {"empty lines kept", "\n\nx\n", {"", "", "x"}},
      {"CR alone, as old Mac files end lines", "a\rb\r\rc", {"a", "b", "", "c"}},
      {"CR CR LF, of a file converted twice", "a\r\r\nb\r\r", {"a", "b", ""}},
      {"byte-order mark skipped",
       "\xEF\xBB\xBF"
       "2 3\n",
       {"2 3"}},
      {"byte-order mark only at the start", "a\n\xEF\xBB\xBF", {"a", "\xEF\xBB\xBF"}},
      {"NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lines_of(c.bytes), c.lines) << c.name;
  }
}

TEST(LineSource, LineLongerThanTheBufferStaysWhole) {
  const std::string long_line(3'000'000, 'x');
  const auto lines = lines_of("a\n" + long_line + "\r\nb");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], long_line);
  EXPECT_EQ(lines[2], "b");
}

// A CR read last into the buffer may be the first half of a CR LF.
TEST(LineSource, CrLfSplitAcrossReadsIsOneLineEnd) {
  const std::string first((1 << 18) - 1, 'x');
  EXPECT_EQ(lines_of(first + "\r\ny"), (std::vector<std::string>{first, "y"}));
  EXPECT_EQ(lines_of(first + "\ry"), (std::vector<std::string>{first, "y"}));
  EXPECT_EQ(lines_of(first + "\r"), (std::vector<std::string>{first}));
  EXPECT_EQ(lines_of(first.substr(1) + "\r\r\ny"),
            (std::vector<std::string>{first.substr(1), "y"}));
}

// Short lines ended by CRs alone after a line longer than the first buffer.
// Runs of CRs longer than the buffer: lone ones are a line each, and a run
// that a LF ends is one line end, wherever the reads split them.
TEST(LineSource, LongRunsOfCrsAreLinesOrOneLineEnd) {
  const std::string run(300000, '\r');
  std::vector<std::string> expected{"a"};
  expected.resize(run.size(), "");
  expected.insert(expected.end(), {"b", "c"});
  EXPECT_EQ(lines_of("a" + run + "b" + run + "\nc"), expected);
}

// Short lines ended by CRs alone after a line longer than the first buffer.
TEST(LineSource, ReadsShortLinesAfterALongOne) {
  const std::string long_line(1 << 20, 'x');
  std::string text = long_line;
  std::vector<std::string> expected = {long_line};
  for (int i = 0; i < 1000; ++i) {
    const std::string number = std::to_string(i);
    text += '\r';
    text += number;
    expected.push_back(number);
  }
  EXPECT_EQ(lines_of(text), expected);
}

TEST(LineSource, CountsLines) {
  MemorySource source("a\n\nb\n");
  LineSource lines(source);
  std::string_view line;
  ASSERT_TRUE(lines.next_line(line));
  ASSERT_TRUE(lines.next_line(line));
  ASSERT_TRUE(lines.next_line(line));
  EXPECT_EQ(line, "b");
  EXPECT_EQ(lines.line_number(), 3);
  EXPECT_FALSE(lines.next_line(line));
}

// The longest line is taken to the byte: one more is refused, with or
// without a line end after it.
TEST(LineSource, TakesTheLongestLineToTheByte) {
  for (const char* end : {"\n", ""}) {
    SCOPED_TRACE(*end == '\n' ? "with a line end" : "at the end of the file");
    const auto text = [&](std::size_t length) {
      std::string bytes = "first\n";
      bytes.append(length, 'x');
      bytes += end;
      return bytes;
    };
    EXPECT_EQ(lines_of(text(SHORTEST_LONGEST_LINE)).size(), 2u);
    const std::string bytes = text(SHORTEST_LONGEST_LINE + 1);
    MemorySource source(bytes);
    LineSource lines(source, "long.txt");
    std::string_view line;
    ASSERT_TRUE(lines.next_line(line));
    testing::expect_failure([&] { lines.next_line(line); },
                            "long.txt, line 2: the line runs on for more than 16777216 bytes, "
                            "longer than any line of this file needs");
  }
}

} // namespace
} // namespace tubnet
