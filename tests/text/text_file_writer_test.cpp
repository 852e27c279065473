#include "text/text_file_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

using testing::crlf_lines;
using testing::read_file;
using testing::write_file;

TEST(TextFileWriter, WritesCrLfLinesAndReplacesALongerFile) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", std::string(5000, 'x'));
  TextFileWriter file("OUT.LST");
  file.put_line("AB");
  file.put_int(-7, 4);
  file.put_fixed(0.5f, 6, 2);
  file.end_line();
  file.end_line();
  file.commit();
  EXPECT_EQ(read_file("OUT.LST"), crlf_lines({"AB", "  -7  0.50", ""}));
  EXPECT_EQ(read_file("OUT.LST.TMP"), "<missing>");
}

TEST(TextFileWriter, LinesLongerThanTheBufferStayWhole) {
  testing::ScopedWorkFolder folder;
  TextFileWriter file("OUT.LST");
  const std::string text(3'000'001, 'y');
  file.put_text(text);
  for (int i = 0; i < 300'000; ++i) {
    file.put_int(i % 10, 1);
  }
  file.end_line();
  file.commit();
  const std::string written = read_file("OUT.LST");
  ASSERT_EQ(written.size(), text.size() + 300'000 + 2);
  EXPECT_EQ(written.substr(text.size(), 12), "012345678901");
}

// Runs of equal fields are copied in blocks: each run must give what its
// fields one by one give, also across blocks, the buffer's end and a change of
// field.
TEST(TextFileWriter, RunsOfFieldsAreTheFieldsOneByOne) {
  struct Run {
    std::int64_t value;
    int width;
    std::size_t count;
  };
  const Run runs[] = {{0, 5, 9},   {0, 5, 102},   {0, 5, 103},     {7, 5, 500},
                      {7, 6, 500}, {-12, 16, 33}, {0, 6, 300'000}, {1, 1, 2'000'000}};
  testing::ScopedWorkFolder folder;
  {
    TextFileWriter file("RUNS.LST");
    for (const Run& run : runs) {
      file.put_int(run.value, run.width, run.count);
      file.put_fixed(-999.0f, 8, 2, run.count);
      file.end_line();
    }
    file.commit();
  }
  {
    TextFileWriter file("ONE_BY_ONE.LST");
    for (const Run& run : runs) {
      for (std::size_t i = 0; i < run.count; ++i) {
        file.put_int(run.value, run.width);
      }
      for (std::size_t i = 0; i < run.count; ++i) {
        file.put_fixed(-999.0f, 8, 2);
      }
      file.end_line();
    }
    file.commit();
  }
  EXPECT_TRUE(read_file("RUNS.LST") == read_file("ONE_BY_ONE.LST"));
}

TEST(TextFileWriter, LeavesTheOlderFileWhenNotCommitted) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", "old\r\n");
  {
    TextFileWriter file("OUT.LST");
    file.put_line("new");
  }
  EXPECT_EQ(read_file("OUT.LST"), "old\r\n");
  EXPECT_EQ(read_file("OUT.LST.TMP"), "<missing>");
}

TEST(TextFileWriter, LeavesTheOlderFileWhenFinishedButNotReplaced) {
  testing::ScopedWorkFolder folder;
  write_file("OUT.LST", "old\r\n");
  {
    TextFileWriter file("OUT.LST");
    file.put_line("new");
    file.finish();
  }
  EXPECT_EQ(read_file("OUT.LST"), "old\r\n");
  EXPECT_EQ(read_file("OUT.LST.TMP"), "<missing>");
}

TEST(TextFileWriter, FailureNamesTheFile) {
  testing::ScopedWorkFolder folder;
  try {
    TextFileWriter file("NO_SUCH_FOLDER/OUT.LST");
    FAIL() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(),
                 "NO_SUCH_FOLDER/OUT.LST: cannot create (No such file or directory)");
  }
}

} // namespace
} // namespace tubnet
