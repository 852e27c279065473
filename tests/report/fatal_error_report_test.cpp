/*
 * Writes fatal error reports and compares the file read back with the exact lines expected, CR LF
 * included. A report is a headline, a message line and then the value lines that its layout calls
 * for. Each test opens a scoped work folder first, because the report goes to a fixed file name.
 */
#include "report/fatal_error_report.h"

#include <gtest/gtest.h>

#include "test_support.h"
#include "text/commit_files.h"

namespace tubnet {
namespace {

using testing::crlf_lines;
using testing::read_file;

std::string report(std::string_view message, ErrorLayout layout, std::int32_t v1, std::int32_t v2,
                   std::int32_t v3) {
  TextFileWriter file(ERROR_FILE_NAME);
  write_fatal_error(file, {std::string(message), layout, v1, v2, v3});
  // The file is read back only after the commit, whose empty result means that nothing failed.
  EXPECT_TRUE(commit_files({&file}).empty());
  return read_file(ERROR_FILE_NAME);
}

TEST(ReportFatalError, WritesEachLayout) {
  testing::ScopedWorkFolder folder;
  const std::string headline = "TUBNET EXECUTION STOPPED. ERROR MESSAGE:";
  // The lower plane is not passed in but follows from the upper one: 3 gives 2.
  EXPECT_EQ(report("TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL", LAYOUT_CELL, 4, 12, 3),
            crlf_lines({headline,
                        "TWO NODES ARE LOCATED WITHIN ONE LAYER! CHECK CELL" + std::string(30, ' '),
                        "ROW        :    4", "COL        :   12", "UPPER PLANE:    3",
                        "LOWER PLANE:    2"}));
  EXPECT_EQ(report("NODE HEIGHT NOT WITHIN LAYERS, CHECK ", LAYOUT_NODE, 17, 0, 0),
            crlf_lines({headline, "NODE HEIGHT NOT WITHIN LAYERS, CHECK " + std::string(43, ' '),
                        "NODE        :   17"}));
  // This layout prints none of the three values.
  EXPECT_EQ(report("SHORT", LAYOUT_MESSAGE, 1, 2, 3),
            crlf_lines({headline, "SHORT" + std::string(75, ' ')}));
}

TEST(ReportFatalError, MessageLineIsAlwaysEightyCharacters) {
  testing::ScopedWorkFolder folder;
  const std::string long_message(100, 'M');
  EXPECT_EQ(report(long_message, LAYOUT_MESSAGE, 0, 0, 0),
            crlf_lines({"TUBNET EXECUTION STOPPED. ERROR MESSAGE:", std::string(80, 'M')}));
}

TEST(ReportFatalError, ValuesTooWideShowAsAsterisks) {
  testing::ScopedWorkFolder folder;
  // The field has five places, so the six digits of 123456 become five asterisks.
  EXPECT_EQ(report("X", LAYOUT_NODE, 123456, 0, 0),
            crlf_lines({"TUBNET EXECUTION STOPPED. ERROR MESSAGE:", "X" + std::string(79, ' '),
                        "NODE        :*****"}));
}

TEST(ReportFatalError, ReplacesAnOlderLongerReport) {
  testing::ScopedWorkFolder folder;
  // Any part of the old file left behind would show as # after the new text.
  testing::write_file(ERROR_FILE_NAME, std::string(10000, '#'));
  EXPECT_EQ(report("M", LAYOUT_MESSAGE, 0, 0, 0),
            crlf_lines({"TUBNET EXECUTION STOPPED. ERROR MESSAGE:", "M" + std::string(79, ' ')}));
}

} // namespace
} // namespace tubnet
