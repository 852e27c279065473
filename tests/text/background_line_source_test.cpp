#include "text/background_line_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"
#include "text/failure.h"
#include "text/line_source.h"

namespace tubnet {
namespace {

struct NumberedLine {
  std::string text;
  std::int64_t number;
  bool operator==(const NumberedLine&) const = default;
};

template <class Lines> std::vector<NumberedLine> lines_of(Lines& lines) {
  std::vector<NumberedLine> result;
  std::string_view line;
  while (lines.next_line(line)) {
    result.push_back({std::string(line), lines.line_number()});
  }
  return result;
}

// The lines, and whether the text ends within its last.
std::pair<std::vector<NumberedLine>, bool> split_here(const std::string& bytes) {
  MemorySource source(bytes);
  LineSource lines(source);
  std::vector<NumberedLine> result = lines_of(lines);
  return {result, lines.ended_within_line()};
}

std::pair<std::vector<NumberedLine>, bool> split_beside(const std::string& bytes) {
  MemorySource source(bytes);
  BackgroundLineSource lines(source, "text");
  std::vector<NumberedLine> result = lines_of(lines);
  return {result, lines.ended_within_line()};
}

// Lines of every length from 0 to 199 bytes, ended by LF, CR LF or a CR
// alone, until the text holds `bytes`: many batches of lines, and lines
// across the ends of the reads and of the batches.
std::string many_lines(std::size_t bytes) {
  static constexpr const char* ENDS[] = {"\n", "\r\n", "\r"};
  std::string text;
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    text.append(i % 200, static_cast<char>('a' + i % 26));
    text += ENDS[i % 3];
  }
  return text;
}

TEST(BackgroundLineSource, GivesTheLinesAndNumbersOfALineSource) {
  const std::string long_line(3'000'000, 'x');
  const std::pair<const char*, std::string> texts[] = {
      {"empty", ""},
      {"LF, CR LF, CR alone, CR CR LF", "a\nb\r\nc\rd\r\r\ne"},
      {"empty lines and no line end at the end", "\n\n\rx"},
      {"one line without a line end", "x"},
      {"a last line ended by a CR", "x\ry\r"},
      {"byte-order mark", "\xEF\xBB\xBF"
                          "2 3\n"},
      {"a zero byte", std::string("a\0b\n", 4)},
      {"many batches", many_lines(5'000'000)},
      {"a line longer than a batch, between short ones", "a\n" + long_line + "\r\nb\n" + long_line},
  };
  for (const auto& [name, bytes] : texts) {
    EXPECT_EQ(split_beside(bytes), split_here(bytes)) << name;
  }
  EXPECT_TRUE(split_beside("a\nb").second);
  EXPECT_FALSE(split_beside("a\nb\r\n").second);
}

// A source that gives `good` bytes of text and then fails.
class FailingSource final : public ByteSource {
public:
  explicit FailingSource(std::string good) : m_good(std::move(good)), m_rest(m_good) {}
  std::size_t read(char* buffer, std::size_t size) override {
    if (m_rest.empty()) {
      throw Failure("listing.lst: cannot read (Input/output error)");
    }
    const std::size_t count = std::min(size, m_rest.size());
    std::memcpy(buffer, m_rest.data(), count);
    m_rest.remove_prefix(count);
    return count;
  }

private:
  std::string m_good;
  std::string_view m_rest;
};

TEST(BackgroundLineSource, FailsAfterTheLinesBeforeTheFailure) {
  const std::string text = many_lines(3'000'000);
  // The lines a LineSource gives before it meets the failure.
  std::vector<std::string> before;
  FailingSource here(text);
  LineSource plain(here);
  std::string_view line;
  EXPECT_THROW(
      while (plain.next_line(line)) { before.emplace_back(line); }, Failure);
  ASSERT_GT(before.size(), 10000u);

  FailingSource source(text);
  BackgroundLineSource lines(source, "listing.lst");
  for (const std::string& expected : before) {
    ASSERT_TRUE(lines.next_line(line));
    ASSERT_EQ(line, expected);
  }
  testing::expect_failure([&] { lines.next_line(line); },
                          "listing.lst: cannot read (Input/output error)");
}

TEST(BackgroundLineSource, RefusesALineTooLongWithItsNumber) {
  std::string text = "first\nsecond\n";
  text.append(SHORTEST_LONGEST_LINE + 1, 'x');
  MemorySource source(text);
  BackgroundLineSource lines(source, "long.lst");
  std::string_view line;
  ASSERT_TRUE(lines.next_line(line));
  ASSERT_TRUE(lines.next_line(line));
  EXPECT_EQ(line, "second");
  testing::expect_failure([&] { lines.next_line(line); },
                          "long.lst, line 3: the line runs on for more than 16777216 bytes, "
                          "longer than any line of this file needs");
}

// A source that gives `first`, then waits until the reader has had a line
// (for ten seconds at most), then gives `rest`.
class GatedSource final : public ByteSource {
public:
  GatedSource(std::string first, std::string rest)
      : m_first(std::move(first)), m_rest(std::move(rest)), m_left(m_first) {}
  std::size_t read(char* buffer, std::size_t size) override {
    if (m_left.empty() && !m_rest_given) {
      std::unique_lock lock(m_mutex);
      waited_in_vain =
          !m_opened.wait_for(lock, std::chrono::seconds(10), [this] { return m_open; });
      m_rest_given = true;
      m_left = m_rest;
    }
    const std::size_t count = std::min(size, m_left.size());
    std::memcpy(buffer, m_left.data(), count);
    m_left.remove_prefix(count);
    return count;
  }
  void open() {
    {
      const std::lock_guard lock(m_mutex);
      m_open = true;
    }
    m_opened.notify_all();
  }
  bool waited_in_vain = false;

private:
  std::string m_first;
  std::string m_rest;
  std::string_view m_left;
  bool m_rest_given = false;
  std::mutex m_mutex;
  std::condition_variable m_opened;
  bool m_open = false;
};

// Lines reach the reader while the source is still being read, however
// short: a run of empty lines as much as lines of text.
TEST(BackgroundLineSource, HandsOverLinesBeforeTheTextEnds) {
  for (const std::string& line : {std::string(), std::string(100, 'x')}) {
    std::string first;
    for (int i = 0; i < 200'000; ++i) {
      first += line + '\n';
    }
    GatedSource source(first, "last\n");
    std::vector<std::string> lines;
    {
      BackgroundLineSource background(source, "text");
      std::string_view taken;
      while (background.next_line(taken)) {
        source.open();
        lines.emplace_back(taken);
      }
    }
    EXPECT_FALSE(source.waited_in_vain) << "lines of " << line.size() << " bytes";
    ASSERT_EQ(lines.size(), 200'001u);
    EXPECT_EQ(lines.back(), "last");
  }
}

// A reader that stops early ends the thread, whether it waits for room
// for its batches or is still reading.
TEST(BackgroundLineSource, AReaderMayStopAtAnyLine) {
  const std::string text = many_lines(20'000'000);
  for (const int taken : {0, 1, 5000}) {
    MemorySource source(text);
    BackgroundLineSource lines(source, "text");
    std::string_view line;
    for (int i = 0; i < taken; ++i) {
      ASSERT_TRUE(lines.next_line(line));
    }
  }
}

} // namespace
} // namespace tubnet
