/*
 * Checks read_model_grid on model folders kept with the tests and on small models that the tests
 * write themselves. The kept models are compared with the values in an expected file beside each
 * of them. The others put a DIS file, and where needed a name file, a BAS6 file and data files,
 * into a work folder and read them from there. Small builders supply the parts that cases share,
 * so a case states little more than its arrays or its first line. Names are given relative to the
 * working folder, so that folder has to be set before a model is written or read.
 */
#include "modflow/read_model_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "text/failure.h"

namespace tubnet {
namespace {

using namespace std::string_literals;
using testing::write_file;

// The working folder changes with each case, so this path must hold from any folder.
const std::filesystem::path DIS_CASES =
    std::filesystem::path(TUBNET_SOURCE_DIR) / "tests/modflow/dis-cases";

// The values a folder's `expected` file lists: DELR and DELC on a line each,
// then each surface's rows under its heading.
struct ExpectedGrid {
  std::vector<double> delr;
  std::vector<double> delc;
  std::vector<std::vector<double>> surfaces; // TOP, BOTM 1, ...
};

// The first word of a line decides where its numbers go. DELR and DELC carry theirs on the same
// line, while TOP and BOTM open a new surface that the lines after them fill. A surface thus ends
// up as one flat list, row after row, in the order cells_of gives. A line of numbers needs a
// surface heading before it, as it is added to the surface opened last.
ExpectedGrid read_expected(const std::filesystem::path& file) {
  ExpectedGrid grid;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::istringstream words(line);
    std::string first;
    words >> first;
    std::vector<double>* target = nullptr;
    if (first == "DELR" || first == "DELC") {
      target = first == "DELR" ? &grid.delr : &grid.delc;
    } else if (first == "TOP" || first == "BOTM") {
      // The rest of the heading, such as the layer number after BOTM, is left unread, so it does
      // not end up among the values.
      grid.surfaces.emplace_back();
      continue;
    } else {
      target = &grid.surfaces.back();
      // The word just read is itself the first value, so reading starts again at the head of the
      // line. seekg also clears the end mark that a line of a single word leaves behind.
      words.seekg(0);
    }
    for (double value = 0; words >> value;) {
      target->push_back(value);
    }
  }
  return grid;
}

// Reads through the index operator, so an array given as one constant and one given cell by cell
// compare alike. The caller says how many values to take.
std::vector<double> values_of(const ModelArray& array, std::size_t count) {
  std::vector<double> values;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(array[i]);
  }
  return values;
}

// The cells of surface `k` of `grid`, row by row.
std::vector<double> cells_of(const ModelGrid& grid, std::size_t k) {
  // Rows and columns count from 1 here, but `k` from 0: surface 0 is TOP and surface 1 is BOTM 1.
  std::vector<double> cells;
  for (std::int32_t i = 1; i <= grid.row_count; ++i) {
    for (std::int32_t j = 1; j <= grid.column_count; ++j) {
      cells.push_back(grid.surfaces[k].at(i, j, grid.column_count));
    }
  }
  return cells;
}

// The tolerance is relative above 1 and absolute below it: 0.001 for an expected 100, 0.00001 for
// an expected 0.5 or 0. ASSERT_EQ leaves this helper alone, not the test that calls it, so the
// caller goes on with its next array.
void expect_near(const std::vector<double>& read, const std::vector<double>& expected,
                 const std::string& what) {
  ASSERT_EQ(read.size(), expected.size()) << what;
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_NEAR(read[i], expected[i], 1e-5 * std::max(1.0, std::abs(expected[i])))
        << what << ", value " << i;
  }
}

// Every folder of the model's measured cases is read to the values the
// model itself read from it; the one with a confining bed is refused.
TEST(ReadModelGrid, ReadsEveryMeasuredCaseAsTheModelDid) {
  int cases = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DIS_CASES)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    testing::ScopedWorkFolder folder;
    std::filesystem::current_path(entry.path()); // the model starts in its folder
    // This folder is known by its name, as it has to fail where the others are read. It counts as
    // a case too, so the total below includes it.
    if (name == "09_laycbd") {
      testing::expect_failure([] { read_model_grid("m.nam"); },
                              "m.dis, line 2: LAYCBD gives layer 1 a confining bed below it; "
                              "tubnet's layers follow one another without gaps, so a model with "
                              "confining beds cannot be taken");
      ++cases;
      continue;
    }
    const ModelGrid grid = read_model_grid("m.nam");
    const ExpectedGrid expected = read_expected(entry.path() / "expected");
    EXPECT_EQ(grid.layer_count, 3);
    EXPECT_EQ(grid.row_count, 5);
    EXPECT_EQ(grid.column_count, 6);
    expect_near(values_of(grid.column_widths, 6), expected.delr, "DELR");
    expect_near(values_of(grid.row_heights, 5), expected.delc, "DELC");
    // TOP and three bottoms make four surfaces. The loop indexes the expected ones by the number
    // read, so a difference must stop the test first.
    ASSERT_EQ(grid.surfaces.size(), expected.surfaces.size());
    for (std::size_t k = 0; k < grid.surfaces.size(); ++k) {
      expect_near(cells_of(grid, k), expected.surfaces[k], grid.surfaces[k].name);
    }
    ++cases;
  }
  // Guards against a folder that is missing or was added without notice; the loop alone would pass
  // with no case at all.
  EXPECT_EQ(cases, 9);
}

} // namespace
} // namespace tubnet

namespace tubnet {
namespace {

// A path is relative to the work folder and may lead through folders of its own, such as
// arrays/top.txt.
struct ModelFile {
  std::string path;
  std::string content;
};

void write_model(const std::vector<ModelFile>& files) {
  for (const ModelFile& file : files) {
    const std::filesystem::path path(file.path);
    if (path.has_parent_path()) {
      // Opening a file for writing does not make its folder, so that has to exist first.
      std::filesystem::create_directories(path.parent_path());
    }
    write_file(file.path, file.content);
  }
}

// A DIS file of 1 layer, 2 rows and 3 columns with `arrays` for TOP and BOTM.
std::string dis(const std::string& arrays, const std::string& header = "1 2 3 1 4 2\n") {
  return header + "0\nCONSTANT 10\nCONSTANT 20\n" + arrays + "1.0 1 1.0 SS\n";
}

// Unit 2 is the DIS file itself, so a record that names it has its values right below it. Units 31
// and 33 are text files and 41 is a binary one. Many cases write none of the data files, so a
// model must be read without those it does not ask for.
const std::string NAME_FILE = "LIST 7 m.lst\nDIS 2 m.dis\nDATA 31 top.dat\nDATA(BINARY) 41 "
                              "grid.bin\nDATA 33 rows.dat\n";

// Writes the files of a case read from `model`; a model read from m.nam gets
// NAME_FILE unless the case gives its own.
void write_case(const std::vector<ModelFile>& files, const std::string& model) {
  // The case's files go first, so the check below finds a name file that the case brings and
  // leaves it alone.
  write_model(files);
  if (model == "m.nam" && !std::filesystem::exists("m.nam")) {
    write_file("m.nam", NAME_FILE);
  }
}

// Builds the header and values without any marks between them: two integers, two reals, a text of
// 16 characters, three integers, then the values. The width of the reals moves all that follows:
// the shape starts at byte 32 with 4-byte reals and at byte 40 with 8-byte ones. Six values make a
// file of 68 or 100 bytes.
std::string binary_array(std::size_t real_bytes, const std::vector<double>& values) {
  std::string bytes;
  // Copies the bytes as they lie in memory, so the file has the byte order of the machine that
  // runs the test.
  const auto put = [&](const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), size);
  };
  const std::int32_t step[] = {1, 1};
  put(step, sizeof step);
  const double time8 = 1.0;
  const float time4 = 1.0f;
  for (int i = 0; i < 2; ++i) {
    real_bytes == 8 ? put(&time8, 8) : put(&time4, 4);
  }
  bytes += "            HEAD";
  // Columns come before rows, then the layer: the 2 rows and 3 columns of the test grid.
  const std::int32_t shape[] = {3, 2, 1};
  put(shape, sizeof shape);
  for (const double value : values) {
    const float single = static_cast<float>(value);
    real_bytes == 8 ? put(&value, 8) : put(&single, 4);
  }
  return bytes;
}

// `text` with every line ended CR CR LF.
std::string crcrlf(const std::string& text) {
  std::string converted;
  for (const char c : text) {
    converted += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
  }
  return converted;
}

// `top` and `bottom` hold the values expected for TOP and BOTM 1, row by row, after multipliers
// and shifts. They are not the numbers as written in the file.
struct FormCase {
  const char* name;
  std::vector<ModelFile> files;
  std::vector<double> top;
  std::vector<double> bottom;
  // A case that gives m.dis here is read without a name file, so it cannot use EXTERNAL units.
  const char* model = "m.nam";
};

TEST(ReadModelGrid, ReadsEveryArrayForm) {
  // Most cases spell these same six values, two rows of three, each in another form. Halves and
  // quarters are exact in 4-byte reals too, so the binary case loses nothing.
  const std::vector<double> top = {100, 101.5, 102, 99, 98.25, 97};
  const std::vector<double> flat = {50, 50, 50, 50, 50, 50};
  // Some values need working out. A multiplier of 2 with shifts 1 and 0.5 turns 1 into 1 * 2 + 1 +
  // 0.5 = 3.5. A field without a decimal point takes the decimals of its format: 1015 under F5.1
  // is 101.5, and 50 under F8.2 is 0.5. Under 1P a field without an exponent is divided by 10, so
  // 1000.0 gives 100, while 9.90E1 stays 99. The 8-byte array holds 100 and its record multiplies
  // by 0.5, which gives 50.
  const FormCase cases[] = {
      {"free rows",
       {{"m.dis", dis("INTERNAL 1.0 (FREE) 2\n100 101.5 102\n99 98.25 97\n"
                      "CONSTANT 50\n")}},
       top,
       flat},
      {"rows over lines, surplus values, repeat counts, commas, D exponents",
       {{"m.dis", dis("INTERNAL\n100 101.5\n102 77 77\n99, 98.25D0 0.97d2\n"
                      "internal\n3*50 9\n2*50.,5.0E1\n")}},
       top,
       flat},
      // A CRLF file converted once more ends its lines CR CR LF: one line end.
      {"rows of a Fortran format on lines ended CR CR LF",
       {{"m.dis", crcrlf(dis("INTERNAL 1.0 (2F10.2) 2\n    100.00    101.50\n    102.00\n"
                             "     99.00     98.25\n     97.00\nCONSTANT 50\n"))}},
       top,
       flat},
      // TL goes back over the first field and TR on past it and the x; the
      // third value of a row is on a line of its own.
      {"a format that moves left and right along the line",
       {{"m.dis", dis("INTERNAL 1.0 '(F5.1,TL5,TR6,F5.1)' 2\n100.0x101.5\n102.0\n"
                      "099.0x98.25\n 97.0\nCONSTANT 50\n")}},
       top,
       flat},
      {"long exponents and mantissas, in lists and in fields",
       {{"m.dis", dis("INTERNAL\n100 101.5 1020000000000000000000000000000000e-31\n"
                      "99 9825.e-000000000002 97\n"
                      "INTERNAL 1.0 (3F10.2)\n5.E0000001500E000001   0.5E+02\n"
                      "      5000      5000      5000\n")}},
       {100, 101.5, 102, 99, 98.25, 97},
       flat},
      {"null values and a slash leave zeros",
       {{"m.dis", dis("INTERNAL\n100 , , 102\n99 /\nCONSTANT 50\n")}},
       {100, 0, 102, 99, 0, 0},
       flat},
      {"multiplier and shifts",
       {{"m.dis", dis("INTERNAL 2.0 (FREE) 2 SHIFT 1 shift 0.5\n1 2 3\n4 5 6\n"
                      "CONSTANT 45 SHIFT 5\n")}},
       {3.5, 5.5, 7.5, 9.5, 11.5, 13.5},
       flat},
      {"a multiplier of 0 leaves the values",
       {{"m.dis", dis("INTERNAL 0 (FREE)\n100 101.5 102\n99 98.25 97\nCONSTANT 50\n")}},
       top,
       flat},
      {"comment lines before records and rows, trailing comments",
       {{"m.dis", "# a model\n\n1 2 3 1 4 2 # counts\n# flags\n0\nCONSTANT 10 # DELR\n"
                  "CONSTANT 20\n# TOP\nINTERNAL 1.0 (FREE) # TOP\n  # before row 1\n"
                  "100 101.5 102 # row 1\n\n# between rows\n99 98.25 97\nCONSTANT 50\n"}},
       top,
       flat},
      {"Fortran formats: implied decimals, blank fields, rows over lines",
       {{"m.dis", dis("INTERNAL 1.0 (3F5.1) 2\n 1000 1015 1020\n  99098.25  970\n"
                      "INTERNAL 1.0 (2F8.2)\n   50.00   50.00\n   50.00\n"
                      "# between rows\n   50.00   50.00\n      50\n")}},
       top,
       {50, 50, 50, 50, 50, 0.5}},
      {"Fortran formats: groups, positions, E and G fields",
       {{"m.dis", dis("INTERNAL 1.0 '(2(E10.3,1X),G8.2)'\n 1.000E+02  1.015E+02   102.00\n"
                      " 9.900E+01  9.825E+01    97.00\n"
                      "INTERNAL 1.0 '(T3,2(F4.0,1X)/F5.0)'\n    50   50\n   50\n"
                      "    50   50\n   50\n")}},
       top,
       flat},
      {"Fortran formats: scale factors and blanks",
       {{"m.dis", dis("INTERNAL 1.0 '(1P 3E10.2)'\n    1000.0    1015.0    1020.0\n"
                      "    9.90E1    982.50    970.00\n"
                      "INTERNAL 1.0 '(3 F5.1)'\n  500  500  500\n  500  500  500\n")}},
       top,
       flat},
      {"OPEN/CLOSE files from the model's folder, quoted names",
       {{"m.dis", dis("OPEN/CLOSE arrays/top.txt 1.0 (FREE) 2\n"
                      "OPEN/CLOSE \"arrays/the bottom.txt\" 1.0 (FREE)\n")},
        {"arrays/top.txt", "100 101.5 102\n99 98.25 97\n"},
        {"arrays/the bottom.txt", "# bottom\n50 50 50\n50 50 50\n"}},
       top,
       flat},
      {"EXTERNAL units go on where the last read stopped",
       {{"m.nam", NAME_FILE},
        {"m.dis", dis("EXTERNAL 31 1.0 (FREE) 2\nEXTERNAL 31\n")},
        {"top.dat", "100 101.5 102\n99 98.25 97\n# the bottom\n50 50 50\n50 50 50\n"}},
       top,
       flat},
      {"fixed-column records: a constant, the DIS unit, a DATA unit",
       {{"m.nam", NAME_FILE},
        {"m.dis", dis("         2       1.0(FREE)                       2          TOP\n"
                      "100 101.5 102\n99 98.25 97\n         0      50.0\n"
                      "        33          (3F4.0)\n")},
        {"rows.dat", "  50  50  50\n  50  50  50\n"}},
       top,
       flat},
      {"binary arrays with 4-byte and 8-byte reals",
       {{"m.nam", NAME_FILE},
        {"m.dis", dis("OPEN/CLOSE top.bin 1.0 (BINARY)\nEXTERNAL 41 0.5 (binary)\n")},
        {"top.bin", binary_array(4, top)},
        {"grid.bin", binary_array(8, {100, 100, 100, 100, 100, 100})}},
       top,
       flat},
      {"a land surface before TOP is skipped",
       {{"m.dis", dis("SURFACE_ELEVATION CONSTANT 125\nINTERNAL\n100 101.5 102\n99 98.25 97\n"
                      "CONSTANT 50\n")}},
       top,
       flat,
       "m.dis"},
      {"units as words, an origin and keywords on the first line, NO_LAYCBD",
       {{"m.dis", "1 2 3 1 days meters 500.0 2000.0 0.0 LLCOORDINATE PRINTCOORD\nNO_LAYCBD\n"
                  "CONSTANT 10\nCONSTANT 20\nCONSTANT 100\nCONSTANT 50\n"}},
       {100, 100, 100, 100, 100, 100},
       flat,
       "m.dis"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a folder of its own: write_case looks whether m.nam exists, and one left
    // from the case before would be taken for this one's.
    testing::ScopedWorkFolder folder;
    write_case(c.files, c.model);
    const ModelGrid grid = read_model_grid(c.model);
    // The loops below index surfaces, rows and columns, so the shape is settled first. Two
    // surfaces also show that a land surface before TOP is not kept as one.
    ASSERT_EQ(grid.surfaces.size(), 2u);
    ASSERT_EQ(grid.row_count, 2);
    ASSERT_EQ(grid.column_count, 3);
    for (std::size_t k = 0; k < 2; ++k) {
      expect_near(cells_of(grid, k), k == 0 ? c.top : c.bottom, grid.surfaces[k].name);
    }
    // Every case gives DELR and DELC as the constants 10 and 20, so these are compared exactly.
    EXPECT_EQ(values_of(grid.column_widths, 3), std::vector<double>(3, 10.0));
    EXPECT_EQ(values_of(grid.row_heights, 2), std::vector<double>(2, 20.0));
  }
}

TEST(ReadModelGrid, KeepsTheOriginAndTheLengthUnit) {
  testing::ScopedWorkFolder folder;
  write_file("m.dis", dis("CONSTANT 100\nCONSTANT 50\n",
                          "1 2 3 1 4 2 500.0 2000.0 30.0 CORNERCOORD LLCOORDINATE\n"));
  const ModelGrid grid = read_model_grid("m.dis");
  ASSERT_TRUE(grid.origin);
  EXPECT_EQ(grid.origin->x, 500.0);
  EXPECT_EQ(grid.origin->y, 2000.0);
  EXPECT_EQ(grid.origin->rotation, 30.0);
  EXPECT_TRUE(grid.origin->lower_left);
  // The sixth number of the first line, 2, is the code for meters.
  EXPECT_EQ(grid.length_unit, "meters");
}

// The stress periods, and the time at the end of each step as the model
// computes it: the storm of the karst example (its listing prints 1.2688,
// 1.5913, 1.9783, 2.4427, 3.0000 days for period 2); steps given one by one;
// none for a form read as none, or a file that ends before them.
TEST(ReadModelGrid, ReadsTheStressPeriodsAndTheirStepTimes) {
  testing::ScopedWorkFolder folder;
  const std::string arrays = "CONSTANT 100\nCONSTANT 50\n";
  // The first line announces three stress periods, and each file below adds its own lines for
  // them.
  const std::string base = "1 2 3 3 4 2\n0\nCONSTANT 10\nCONSTANT 20\n" + arrays;
  // Period 2 lasts 2.0 days in 5 steps, each 1.2 times the one before. Its first step is 2.0 * 0.2
  // / (1.2^5 - 1) = 0.2688 and ends at 1.2688, as period 1 took the first day. The -2 of period 3
  // announces two steps listed at the end of the line: 3 + 5 = 8 and 8 + 15 = 23.
  write_file("m.dis", base + "1.0 1 1.0 SS\n# the storm\n2.0 5 1.2 TR\n20.0 -2 1.0 TR 5.0 15.0\n");
  const ModelGrid grid = read_model_grid("m.dis");
  const std::vector<std::vector<double>> ends = step_end_times(grid.periods);
  ASSERT_EQ(ends.size(), 3u);
  ASSERT_EQ(ends[1].size(), 5u);
  EXPECT_DOUBLE_EQ(ends[0][0], 1.0);
  const double listed[] = {1.2688, 1.5913, 1.9783, 2.4427, 3.0000};
  for (std::size_t k = 0; k < 5; ++k) {
    // The listing prints four decimals, so half of the last one is the closest match it allows.
    EXPECT_NEAR(ends[1][k], listed[k], 0.00005) << k;
  }
  EXPECT_EQ(ends[2], (std::vector<double>{8.0, 23.0}));
  // The second text gives one period where three are announced. The result is then empty, not a
  // list of the one that was there, and the grid itself is still read.
  for (const std::string& periods : {std::string("DAILY\n"), std::string("1.0 1 1.0 SS\n")}) {
    write_file("m.dis", base + periods);
    EXPECT_TRUE(read_model_grid("m.dis").periods.empty()) << periods;
  }
}

// The BAS6 file that the name file names gives each layer's IBOUND and
// STRT, in every array form, an external unit of its own included; one
// that cannot be read leaves them out, and says why.
TEST(ReadModelGrid, ReadsIboundAndStartingHeadsOfBas6) {
  testing::ScopedWorkFolder folder;
  // Two layers, so there are two LAYCBD flags and three surfaces: TOP 100 and bottoms 50 and 0.
  write_file("m.dis", "2 2 3 1 4 2\n0 0\nCONSTANT 10\nCONSTANT 20\nCONSTANT 100\nCONSTANT 50\n"
                      "CONSTANT 0\n1.0 1 1.0 SS\n");
  write_file("m.nam", "DIS 10 m.dis\nBAS6 11 m.bas\nDATA 30 strt.txt\n");
  write_file("strt.txt", "95 96 97\n98 99 100\n");
  // The order is fixed: after the options come IBOUND for each layer, a single number, then STRT
  // for each layer. The -999.0 between the two groups must be taken as that number and not as an
  // array.
  write_file("m.bas", "# BAS6\nFREE\nINTERNAL 1 (FREE) 0 IBOUND 1\n1 0 1\n-1 1 1\n"
                      "CONSTANT 1\n-999.0\nCONSTANT 90.5\nEXTERNAL 30 1.0 (FREE) 0\n");
  const ModelGrid grid = read_model_grid("m.nam");
  EXPECT_EQ(grid.bas_name, "m.bas");
  EXPECT_EQ(grid.bas_unread, "");
  ASSERT_EQ(grid.ibound.size(), 2u);
  ASSERT_EQ(grid.starting_heads.size(), 2u);
  EXPECT_EQ(values_of(grid.ibound[0].values, 6), (std::vector<double>{1, 0, 1, -1, 1, 1}));
  // The last cell of a layer given by CONSTANT: row 2, column 3, with the 3 columns of the grid as
  // the last argument.
  EXPECT_EQ(grid.ibound[1].at(2, 3, 3), 1.0);
  EXPECT_EQ(grid.starting_heads[0].at(1, 1, 3), 90.5);
  EXPECT_EQ(values_of(grid.starting_heads[1].values, 6),
            (std::vector<double>{95, 96, 97, 98, 99, 100}));
  // A blank line of options is the model's "none".
  write_file("m.bas", "# BAS6\n\nCONSTANT 0\nCONSTANT 1\n-999.0\nCONSTANT 90\nCONSTANT 80\n");
  // Only m.bas was replaced; the DIS and name files of the first part still stand in the folder.
  const ModelGrid blank = read_model_grid("m.nam");
  ASSERT_EQ(blank.ibound.size(), 2u);
  EXPECT_EQ(blank.ibound[0].at(1, 1, 3), 0.0);
  EXPECT_EQ(blank.starting_heads[1].at(1, 1, 3), 80.0);
  write_file("m.bas", "FREE\nOPEN/CLOSE ibound.bin 1 (BINARY) 0\n");
  // Reading does not fail here: the grid comes back without IBOUND, and the reason is kept beside
  // it. No ibound.bin was written, yet the reason names the binary form, not a file that cannot be
  // opened.
  const ModelGrid unread = read_model_grid("m.nam");
  EXPECT_TRUE(unread.ibound.empty());
  EXPECT_EQ(unread.bas_unread, "m.bas, line 2: a binary IBOUND 1 is not read here");
}

// Values repeated for whole rows cost nothing, row after row.
TEST(ReadModelGrid, KeepsNoCellsForRowsOfRepeats) {
  testing::ScopedWorkFolder folder;
  std::string rows;
  for (int row = 0; row < 1000; ++row) {
    rows += "1000*5.0\n";
  }
  // No stress period follows the arrays, though the first line announces one; the grid is read all
  // the same.
  write_file("m.dis",
             "1 1000 1000 1 4 2\n0\nCONSTANT 10\nCONSTANT 10\nINTERNAL\n" + rows + "CONSTANT 1\n");
  const ModelGrid grid = read_model_grid("m.dis");
  EXPECT_EQ(grid.top(1000, 1000, 1), 5.0);
  // The grid has 1,000,000 cells in this surface. The bound allows one kept cell for each line of
  // repeats, so a reader that spread the repeats out would exceed it a thousandfold.
  EXPECT_LE(grid.surfaces[0].values.cells_kept(), 1000u);
}

// The message holds the file, the line and the array at fault, so a change of wording or of line
// counting shows here.
struct ErrorCase {
  const char* name;
  std::vector<ModelFile> files;
  const char* message;
  const char* model = "m.nam";
};

TEST(ReadModelGrid, RefusesWhatTheModelWouldNotRead) {
  // A readable TOP with no BOTM 1 after it. The cases that use it must fail before the arrays are
  // reached, except the one that expects the file to end before BOTM 1.
  const std::string top = "INTERNAL\n100 101.5 102\n99 98.25 97\n";
  const ErrorCase cases[] = {
      {"no DIS line",
       {{"m.nam", "LIST 7 m.lst\n"}},
       "m.nam: no DIS line names the model's discretization file (a line such as DIS 2 "
       "model.dis)"},
      {"a DIS file that does not exist",
       {{"m.nam", "DIS 2 other.dis\n"}},
       "other.dis: cannot open (No such file or directory)"},
      {"a count that is no integer",
       {{"m.dis", dis(top, "1 2 3. 1 4 2\n")}},
       "m.dis, line 1: \"3.\" is not an integer (NCOL)",
       "m.dis"},
      // Told apart from a name file by its first word, a number.
      {"a first count that is no integer",
       {{"m.dis", dis(top, "3. 2 3 1 4 2\n")}},
       "m.dis, line 1: \"3.\" is not an integer (NLAY)",
       "m.dis"},
      {"no LENUNI",
       {{"m.dis", dis(top, "1 2 3 1 4\n")}},
       "m.dis, line 1: the first line needs NLAY NROW NCOL NPER ITMUNI LENUNI; LENUNI is missing",
       "m.dis"},
      {"an origin without y and rotation",
       {{"m.dis", dis(top, "1 2 3 1 4 2 500.0\n")}},
       "m.dis, line 1: the grid's origin needs three numbers after LENUNI: x, y and the rotation",
       "m.dis"},
      {"a grid too large for tubnet",
       {{"m.dis", dis(top, "1 30000 30000 1 4 2\n")}},
       "m.dis, line 1: a grid of 30000 rows and 30000 columns is too large for tubnet, whose node "
       "planes take 4 bytes a cell within 2147483647 bytes",
       "m.dis"},
      {"a confining bed",
       {{"m.dis", "2 2 3 1 4 2\n1 0\nCONSTANT 10\nCONSTANT 20\n" + top}},
       "m.dis, line 2: LAYCBD gives layer 1 a confining bed below it; tubnet's layers follow one "
       "another without gaps, so a model with confining beds cannot be taken",
       "m.dis"},
      {"a LAYCBD flag that is no integer",
       {{"m.dis", "1 2 3 1 4 2\n0.\n"}},
       "m.dis, line 2: \"0.\" is not an integer (LAYCBD: one flag for each of the 1 layers)",
       "m.dis"},
      {"a value that is no number",
       {{"m.dis", dis("INTERNAL\n100 1O1.5 102\n")}},
       "m.dis, line 6: \"1O1.5\" is not a number (TOP, row 1)",
       "m.dis"},
      {"a value repeated more often than the model counts",
       {{"m.dis", dis("INTERNAL\n3000000000*100\n")}},
       "m.dis, line 6: \"3000000000*100\" is not a number: the model counts a repeat up to "
       "2147483647 (TOP, row 1)",
       "m.dis"},
      // Quoted whole: the repeat count and the apostrophes.
      {"a repeat of no number",
       {{"m.dis", dis("INTERNAL\n3*abc\n")}},
       "m.dis, line 6: \"3*abc\" is not a number (TOP, row 1)",
       "m.dis"},
      {"a number in apostrophes",
       {{"m.dis", dis("INTERNAL\n'100' 101 102\n")}},
       "m.dis, line 6: \"'100'\" is not a number (TOP, row 1)",
       "m.dis"},
      {"a comment line inside a row",
       {{"m.dis", dis("INTERNAL\n100 101.5\n# more\n102\n")}},
       "m.dis, line 7: \"#\" is not a number (TOP, row 1)",
       "m.dis"},
      {"the file ends in an array",
       {{"m.dis", "1 2 3 1 4 2\n0\nCONSTANT 10\nCONSTANT 20\n"
                  "INTERNAL\n100 101.5 102\n"}},
       "m.dis: the file ends before TOP, row 2 is read",
       "m.dis"},
      {"the file ends before an array",
       {{"m.dis", "1 2 3 1 4 2\n0\nCONSTANT 10\nCONSTANT 20\n" + top}},
       "m.dis: the file ends before the control record of BOTM 1 is read",
       "m.dis"},
      {"an unquoted format with a comma",
       {{"m.dis", dis("INTERNAL 1.0 (3F8.2,1X)\n")}},
       "m.dis, line 5: the format \"(3F8.2\" has no closing parenthesis; the model does not read "
       "it (TOP)",
       "m.dis"},
      {"a format that repeats positions without end",
       {{"m.dis", dis("INTERNAL 1.0 (999999(999999T1)I1)\n1\n2\n")}},
       "m.dis, line 6: the format takes too many steps for the values it reads (TOP, row 1)",
       "m.dis"},
      // Each value a few steps short of the bound alone: bounded over the row.
      {"a format of many steps before each value",
       {{"m.dis", dis("INTERNAL 1.0 (99(9999(TR1TL1)G1))\n5\n5\n")}},
       "m.dis, line 6: the format takes too many steps for the values it reads (TOP, row 1)",
       "m.dis"},
      {"a column without width",
       {{"m.dis", "1 2 3 1 4 2\n0\nINTERNAL\n10 0 10\nCONSTANT 20\n"}},
       "m.dis: DELR of column 2 is 0; every column must be wider than 0 for the model",
       "m.dis"},
      {"rows without height",
       {{"m.dis", "1 2 3 1 4 2\n0\nCONSTANT 10\nCONSTANT -20\n"}},
       "m.dis: DELC is -20; every row must be wider than 0 for the model",
       "m.dis"},
      {"a CONSTANT without its value",
       {{"m.dis", dis("CONSTANT\n")}},
       "m.dis, line 5: CONSTANT needs its value (TOP)",
       "m.dis"},
      {"a negative fixed-column unit",
       {{"m.dis", dis("        -2       1.0(FREE)\n")}},
       "m.dis, line 5: a negative unit in columns 1 to 10 asks for a binary array, which the "
       "model does not read in this form (TOP)",
       "m.dis"},
      {"(FREE) in small letters in a fixed-column record",
       {{"m.nam", NAME_FILE}, {"m.dis", dis("         2       1.0(free)\n")}},
       "m.dis, line 5: the format \"(free)\" must be (FREE) in capitals from column 21 for the "
       "model to read it (TOP)"},
      {"a binary DELR",
       {{"m.dis", "1 2 3 1 4 2\n0\nOPEN/CLOSE delr.bin 1.0 (BINARY)\n"}},
       "m.dis, line 3: a binary DELR is not read by the model; give it as text",
       "m.dis"},
      {"EXTERNAL without the name file",
       {{"m.dis", dis("EXTERNAL 31\n")}},
       "m.dis, line 5: TOP is read from unit 31, which only the model's name file names: give "
       "the name file instead of the DIS file",
       "m.dis"},
      {"EXTERNAL from a unit without a DATA line",
       {{"m.nam", NAME_FILE}, {"m.dis", dis("EXTERNAL 55\n")}},
       "m.dis, line 5: TOP is read from unit 55, but m.nam has no DATA line for it"},
      // Cut at the zero byte, the name would open top.txt.
      {"a file name with a zero byte",
       {{"m.dis", dis("OPEN/CLOSE top.txt\0.old\nCONSTANT 50\n"s)},
        {"top.txt", "100 101.5 102\n99 98.25 97\n"}},
       "\"top.txt\\x00.old\": cannot open (a file name cannot hold the byte 0)",
       "m.dis"},
      {"a binary array of another grid",
       {{"m.dis", dis("OPEN/CLOSE top.bin 1.0 (BINARY)\n")}, {"top.bin", std::string(60, '\0')}},
       "top.bin: the header of TOP gives no grid of 3 columns and 2 rows where a binary array of "
       "the model holds it",
       "m.dis"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScopedWorkFolder folder;
    // Files are written outside the lambda, so just the reading can give the failure that is
    // expected.
    write_case(c.files, c.model);
    testing::expect_failure([&] { read_model_grid(c.model); }, c.message);
  }
}

} // namespace
} // namespace tubnet
