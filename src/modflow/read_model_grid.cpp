#include "modflow/read_model_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "modflow/array_control.h"
#include "modflow/fortran_format.h"
#include "modflow/list_directed.h"
#include "modflow/model_text_file.h"
#include "modflow/name_file.h"
#include "text/byte_source.h"
#include "text/failure.h"
#include "text/file_path.h"
#include "text/letter_case.h"
#include "text/number_text.h"
#include "text/quoted_text.h"
#include "text/shortest_text.h"
#include "text/words.h"

namespace tubnet {

namespace {

// The largest grid tubnet takes: one node plane of 4 bytes a cell must stay
// below 2^31 bytes.
constexpr double MOST_CELLS = std::numeric_limits<std::int32_t>::max() / 4.0;

// A file of binary arrays, read on from where the last array ended.
class BinaryFile {
public:
  explicit BinaryFile(const std::string& path) : m_name(path), m_source(path) {}
  const std::string& name() const { return m_name; }
  // Reads `bytes` bytes; false at the end of the file.
  bool read(std::span<std::byte> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const std::size_t count =
          m_source.read(reinterpret_cast<char*>(bytes.data()) + done, bytes.size() - done);
      if (count == 0) {
        return false;
      }
      done += count;
    }
    return true;
  }

private:
  std::string m_name;
  FileSource m_source;
};

// Reads a little-endian value of type T from `bytes` at `offset`.
template <typename T> T little_endian(std::span<const std::byte> bytes, std::size_t offset) {
  std::array<std::byte, sizeof(T)> raw{};
  // Copied rather than read in place, since `offset` need not be aligned for T. The caller sees to
  // it that sizeof(T) bytes follow it.
  std::memcpy(raw.data(), bytes.data() + offset, sizeof(T));
  if constexpr (std::endian::native == std::endian::big) {
    std::reverse(raw.begin(), raw.end());
  }
  return std::bit_cast<T>(raw);
}

// What the values read are multiplied by: the multiplier, unless that is 0
// or 1, which the model leaves the values as read.
double multiplier(const ArrayControl& control) {
  return control.constant != 0.0 && control.constant != 1.0 ? control.constant : 1.0;
}

class GridReader {
public:
  explicit GridReader(const std::string& path);
  ModelGrid read();

private:
  [[noreturn]] void fail(ModelTextFile& file, const std::string& problem) const {
    throw Failure(file.where() + problem);
  }
  std::string_view data_line(ModelTextFile& file, const std::string& what) {
    std::string_view line;
    if (!file.next_data_line(line)) {
      throw Failure(file.name() + ": the file ends before " + what + " is read");
    }
    return line;
  }
  std::string display_name(const std::string& path) const;
  // The longest line a row or a vector of the grid needs.
  std::size_t longest_line() const {
    return line_for_values(std::max(m_grid.row_count, m_grid.column_count));
  }
  void read_header();
  void read_laycbd();
  // The stress-period lines after the arrays, into the grid's periods.
  void read_periods();
  // IBOUND and STRT of the BAS6 file that the name file names, each layer's
  // array as the model reads it.
  void read_bas6();
  ModelArray read_vector(const std::string& what, std::int32_t count);
  GridSurface read_surface(std::string_view control_line, const std::string& what);
  // The control record `line` of array `what`, read as the model reads it.
  ArrayControl array_control(std::string_view line, const std::string& what);
  // The text file that holds the values of a text array: the DIS file
  // itself, the file of an EXTERNAL unit, or the file that OPEN/CLOSE opens
  // for this array alone, kept in `own`.
  ModelTextFile& text_file_of(const ArrayControl& control, const std::string& what,
                              std::unique_ptr<ModelTextFile>& own);
  // The values of an array of `rows` rows of `columns` values, read as
  // `control` says from `file`.
  void read_text_values(ModelTextFile& file, const ArrayControl& control, const std::string& what,
                        std::int32_t rows, std::int32_t columns, ModelArray& values);
  void read_binary_values(BinaryFile& file, const ArrayControl& control, const std::string& what,
                          ModelArray& values);
  // The model refuses a width of 0 or below, or one beyond every number.
  void check_widths(const ModelArray& widths, const char* name, const char* what) const;
  // Counts `cells` more cells of arrays given cell by cell, within what
  // tubnet's INPUT.DAT can hold.
  void take_cells(ModelTextFile& file, const std::string& what, std::size_t cells);
  // The file of unit `unit`, which the DIS file names for array `what`.
  ModelTextFile& text_unit(std::int32_t unit, const std::string& what);
  BinaryFile& binary_unit(std::int32_t unit, const std::string& what);
  const UnitFile& unit_file(std::int32_t unit, const std::string& what);

  std::filesystem::path m_folder; // where the model's relative paths start
  std::optional<NameFile> m_names;
  std::string m_name_file;
  std::unique_ptr<ModelTextFile> m_dis;
  // The package file whose arrays are being read: the DIS file, then BAS6;
  // with its unit in the name file.
  ModelTextFile* m_file = nullptr;
  std::int32_t m_file_unit = 0;
  std::unique_ptr<ModelTextFile> m_bas;
  std::map<std::int32_t, std::unique_ptr<ModelTextFile>> m_text_units;
  std::map<std::int32_t, std::unique_ptr<BinaryFile>> m_binary_units;
  ModelGrid m_grid;
  double m_cells_taken = 0.0;
  bool m_counting_cells = true; // the arrays that INPUT.DAT will hold
};

// Whether the first line that is not a comment starts with a number, as the
// first line of a DIS file does (even one the model refuses, such as "3.")
// and no line of a name file does: those start with a file type.
bool looks_like_dis_file(const std::string& path) {
  // A reader of its own, closed on return, so that the file is later read from its first line
  // again. A first line "3 40 60 1 4 2" is a DIS file's, as 3 is a number; "LIST 6 m.lst" is not.
  // A file without data lines counts as a name file and fails there for want of a DIS line.
  ModelTextFile file(path);
  std::string_view line;
  if (!file.next_data_line(line)) {
    return false;
  }
  const std::vector<std::string> words = split_record_words(line);
  double number = 0.0;
  return !words.empty() && parse_real(words[0], number, true);
}

GridReader::GridReader(const std::string& path) {
  const std::filesystem::path given = path_of(path);
  m_folder = given.parent_path();
  if (looks_like_dis_file(path)) {
    m_dis = std::make_unique<ModelTextFile>(path);
  } else {
    m_name_file = path;
    m_names = read_name_file(path);
    const std::string dis_path = display_name(m_names->dis_path);
    m_dis = std::make_unique<ModelTextFile>(dis_path);
  }
  m_grid.dis_name = m_dis->name();
  m_grid.name_file = m_name_file;
  m_file = m_dis.get();
  m_file_unit = m_names ? m_names->dis_unit : 0;
}

// A path of the model as it is opened and as messages name it. With the folder "run", "in/top.txt"
// becomes "run/in/top.txt" and "../top.txt" becomes "top.txt"; an absolute path takes the place of
// the folder.
std::string GridReader::display_name(const std::string& path) const {
  return name_of((m_folder / path_of(path)).lexically_normal());
}

ModelGrid GridReader::read() {
  read_header();
  m_dis->set_longest_line(longest_line());
  read_laycbd();
  m_grid.column_widths = read_vector("DELR", m_grid.column_count);
  m_grid.row_heights = read_vector("DELC", m_grid.row_count);
  check_widths(m_grid.column_widths, "DELR", "column");
  check_widths(m_grid.row_heights, "DELC", "row");
  std::string_view line = data_line(*m_dis, "the control record of TOP");
  const std::vector<std::string> words = split_record_words(line);
  if (!words.empty() &&
      (upper_case(words[0]) == "SURFACE" || upper_case(words[0]) == "SURFACE_ELEVATION")) {
    // A land surface for the model's own use, before TOP: read and left.
    const std::size_t keyword = line.find_first_not_of(" \t");
    read_surface(line.substr(keyword + words[0].size()), "the SURFACE array");
    line = data_line(*m_dis, "the control record of TOP");
  }
  m_grid.surfaces.push_back(read_surface(line, "TOP"));
  for (std::int32_t k = 1; k <= m_grid.layer_count; ++k) {
    const std::string what = "BOTM " + std::to_string(k);
    m_grid.surfaces.push_back(
        read_surface(data_line(*m_dis, "the control record of " + what), what));
  }
  read_periods();
  // What BAS6 says of the cells is for warnings: a file the reader cannot
  // take leaves them unchecked, with a note, and the grid as it is.
  try {
    read_bas6();
  } catch (const Failure& failure) {
    m_grid.ibound.clear();
    m_grid.starting_heads.clear();
    m_grid.bas_unread = failure.what();
  }
  return std::move(m_grid);
}

void GridReader::read_bas6() {
  if (!m_names) {
    return;
  }
  const auto found = m_names->packages.find("BAS6");
  if (found == m_names->packages.end()) {
    return;
  }
  m_bas = std::make_unique<ModelTextFile>(display_name(found->second.path));
  m_bas->set_longest_line(longest_line());
  m_file = m_bas.get();
  m_file_unit = found->second.unit;
  m_counting_cells = false;
  m_grid.bas_name = m_bas->name();
  // The options (XSECTION, CHTOCH, FREE, ...; none changes the arrays here):
  // the first line that is no comment, blank or not.
  for (std::string_view options;;) {
    if (!m_bas->next_line(options)) {
      throw Failure(m_bas->name() + ": the file ends before its options are read");
    }
    const std::size_t first = options.find_first_not_of(" \t");
    if (first == std::string_view::npos || options[first] != '#') {
      break;
    }
  }
  for (std::int32_t k = 1; k <= m_grid.layer_count; ++k) {
    const std::string what = "IBOUND " + std::to_string(k);
    const std::string_view control = data_line(*m_bas, "the control record of " + what);
    // A binary IBOUND holds integers, which the reader of reals would misread.
    if (array_control(control, what).format == "(BINARY)") {
      fail(*m_bas, "a binary " + what + " is not read here");
    }
    m_grid.ibound.push_back(read_surface(control, what));
  }
  data_line(*m_bas, "HNOFLO");
  for (std::int32_t k = 1; k <= m_grid.layer_count; ++k) {
    const std::string what = "STRT " + std::to_string(k);
    m_grid.starting_heads.push_back(
        read_surface(data_line(*m_bas, "the control record of " + what), what));
  }
}

void GridReader::read_periods() {
  // PERLEN NSTP TSMULT SS|TR, with NSTP below 0 the lengths of the steps
  // after the flag. A file that ends before them, or holds another form,
  // gives no periods: the grid does not need them.
  std::vector<StressPeriod> periods;
  for (std::int32_t p = 1; p <= m_grid.period_count; ++p) {
    std::string_view line;
    if (!m_dis->next_data_line(line)) {
      return;
    }
    const std::vector<std::string> words = split_record_words(line);
    StressPeriod period;
    if (words.size() < 4 || !parse_real(words[0], period.length, true) ||
        parse_integer(words[1], period.steps) != NumberStatus::ok || period.steps == 0 ||
        !parse_real(words[2], period.multiplier, true) || !(period.multiplier > 0.0)) {
      return;
    }
    if (period.steps < 0) {
      for (std::int32_t k = 0; k < -period.steps; ++k) {
        double length = 0.0;
        if (4 + static_cast<std::size_t>(k) >= words.size() ||
            !parse_real(words[4 + static_cast<std::size_t>(k)], length, true)) {
          return;
        }
        period.step_lengths.push_back(length);
      }
    }
    periods.push_back(std::move(period));
  }
  m_grid.periods = std::move(periods);
}

void GridReader::read_header() {
  ModelTextFile& dis = *m_dis;
  const std::vector<std::string> words = split_record_words(data_line(dis, "its first line"));
  const char* const names[] = {"NLAY", "NROW", "NCOL", "NPER", "ITMUNI", "LENUNI"};
  if (words.size() < 6) {
    fail(dis, "the first line needs NLAY NROW NCOL NPER ITMUNI LENUNI; " +
                  std::string(names[words.size()]) + " is missing");
  }
  std::int32_t counts[4] = {};
  for (int i = 0; i < 4; ++i) {
    if (parse_integer(words[static_cast<std::size_t>(i)], counts[i]) != NumberStatus::ok) {
      fail(dis, quote_text(words[static_cast<std::size_t>(i)]) + " is not an integer (" + names[i] +
                    ")");
    }
  }
  m_grid.layer_count = counts[0];
  m_grid.row_count = counts[1];
  m_grid.column_count = counts[2];
  m_grid.period_count = counts[3];
  for (int i = 0; i < 3; ++i) {
    if (counts[i] < 1) {
      fail(dis, std::string(names[i]) + " is " + std::to_string(counts[i]) +
                    "; a model has at least one layer, row and column");
    }
  }
  if (static_cast<double>(m_grid.row_count) * m_grid.column_count > MOST_CELLS) {
    fail(dis, "a grid of " + std::to_string(m_grid.row_count) + " rows and " +
                  std::to_string(m_grid.column_count) +
                  " columns is too large for tubnet, whose node planes take 4 bytes a cell "
                  "within 2147483647 bytes");
  }
  // ITMUNI as a listing names it.
  const std::string time_unit = upper_case(words[4]);
  std::int32_t time_number = -1;
  parse_integer(words[4], time_number);
  const char* const times[] = {"SECONDS", "MINUTES", "HOURS", "DAYS", "YEARS"};
  for (std::int32_t k = 1; k <= 5; ++k) {
    const std::string name = times[k - 1];
    if (time_number == k || time_unit == name || time_unit + "S" == name) {
      m_grid.time_unit = name;
    }
  }
  const std::string length_unit = upper_case(words[5]);
  std::int32_t unit_number = -1;
  parse_integer(words[5], unit_number);
  if (unit_number == 1 || length_unit == "FOOT" || length_unit == "FEET") {
    m_grid.length_unit = "feet";
  } else if (unit_number == 2 || length_unit == "METER" || length_unit == "METERS") {
    m_grid.length_unit = "meters";
  } else if (unit_number == 3 || length_unit == "CENTIMETER" || length_unit == "CENTIMETERS") {
    m_grid.length_unit = "centimeters";
  }
  // The origin: x, y and a rotation, then keywords in any order.
  std::size_t next = 6;
  double x = 0.0;
  if (next < words.size() && parse_real(words[next], x, true)) {
    GridOrigin origin;
    origin.x = x;
    if (next + 2 >= words.size() || !parse_real(words[next + 1], origin.y, true) ||
        !parse_real(words[next + 2], origin.rotation, true)) {
      fail(dis, "the grid's origin needs three numbers after LENUNI: x, y and the rotation");
    }
    next += 3;
    for (; next < words.size(); ++next) {
      const std::string keyword = upper_case(words[next]);
      if (keyword == "LLCOORDINATE" || keyword == "LLCOODRINATE") {
        origin.lower_left = true;
      } else if (keyword == "CORNERCOORD") {
        origin.corner = true;
      } else if (keyword != "PRINTCOORD") {
        break;
      }
    }
    m_grid.origin = origin;
  }
}

void GridReader::read_laycbd() {
  ModelTextFile& dis = *m_dis;
  const std::string_view line = data_line(dis, "LAYCBD");
  const std::vector<std::string> words = split_record_words(line);
  if (!words.empty()) {
    const std::string first = upper_case(words[0]);
    if (first == "NOLAYCBD" || first == "NO_LAYCBD" || first == "NO") {
      return;
    }
  }
  // Each flag is looked at as it comes: the model ignores that of the bottom
  // layer.
  const auto last = static_cast<std::size_t>(m_grid.layer_count) - 1;
  std::optional<std::size_t> bed;
  dis.values().start_read_on(line);
  const std::string problem =
      read_integer_list(dis.values(), static_cast<std::size_t>(m_grid.layer_count),
                        [&](std::size_t k, std::size_t, std::int32_t flag) {
                          if (flag != 0 && k < last && !bed) {
                            bed = k;
                          }
                        });
  if (!problem.empty()) {
    fail(dis, problem + " (LAYCBD: one flag for each of the " + std::to_string(m_grid.layer_count) +
                  " layers)");
  }
  if (bed) {
    fail(dis, "LAYCBD gives layer " + std::to_string(*bed + 1) +
                  " a confining bed below it; tubnet's layers follow one another without gaps, "
                  "so a model with confining beds cannot be taken");
  }
}

ArrayControl GridReader::array_control(std::string_view line, const std::string& what) {
  ArrayControl control;
  const std::string problem = parse_array_control(line, control);
  if (!problem.empty()) {
    fail(*m_file, problem + " (" + what + ")");
  }
  return control;
}

ModelTextFile& GridReader::text_file_of(const ArrayControl& control, const std::string& what,
                                        std::unique_ptr<ModelTextFile>& own) {
  if (control.source == ArrayControl::Source::external) {
    return text_unit(control.unit, what);
  }
  if (control.source == ArrayControl::Source::open_close) {
    own = std::make_unique<ModelTextFile>(display_name(control.path));
    own->set_longest_line(longest_line());
    return *own;
  }
  return *m_file;
}

ModelArray GridReader::read_vector(const std::string& what, std::int32_t count) {
  const ArrayControl control =
      array_control(data_line(*m_file, "the control record of " + what), what);
  ModelArray values;
  if (control.source == ArrayControl::Source::constant) {
    values.make_constant(control.constant + control.shift);
    return values;
  }
  if (control.format == "(BINARY)") {
    fail(*m_file, "a binary " + what + " is not read by the model; give it as text");
  }
  std::unique_ptr<ModelTextFile> own;
  // One read for all the values of a vector.
  read_text_values(text_file_of(control, what, own), control, what, 1, count, values);
  return values;
}

GridSurface GridReader::read_surface(std::string_view control_line, const std::string& what) {
  ModelTextFile& dis = *m_file;
  const ArrayControl control = array_control(control_line, what);
  GridSurface surface;
  surface.name = what;
  surface.source = dis.name();
  if (control.source == ArrayControl::Source::constant) {
    surface.values.make_constant(control.constant + control.shift);
    return surface;
  }
  if (control.format != "(BINARY)") {
    std::unique_ptr<ModelTextFile> own;
    ModelTextFile& text = text_file_of(control, what, own);
    surface.source = text.name();
    read_text_values(text, control, what, m_grid.row_count, m_grid.column_count, surface.values);
    return surface;
  }
  std::unique_ptr<BinaryFile> own;
  BinaryFile* binary = nullptr;
  if (control.source == ArrayControl::Source::external) {
    binary = &binary_unit(control.unit, what);
  } else if (control.source == ArrayControl::Source::open_close) {
    own = std::make_unique<BinaryFile>(display_name(control.path));
    binary = own.get();
  } else {
    fail(dis, "(BINARY) values cannot follow in the DIS file itself (" + what + ")");
  }
  surface.source = binary->name();
  read_binary_values(*binary, control, what, surface.values);
  return surface;
}

void GridReader::read_text_values(ModelTextFile& file, const ArrayControl& control,
                                  const std::string& what, std::int32_t rows, std::int32_t columns,
                                  ModelArray& values) {
  std::optional<FortranFormat> format;
  if (control.format != "(FREE)") {
    std::string problem;
    format = FortranFormat::parse(control.format, problem);
    if (!format) {
      fail(*m_file, "the format " + quote_text(control.format) + " " + problem +
                        "; the model does not read it (" + what + ")");
    }
  }
  const auto row_cells = static_cast<std::size_t>(columns);
  take_cells(file, what, static_cast<std::size_t>(rows) * row_cells);
  values.make_cells(static_cast<std::size_t>(rows) * row_cells, control.shift, multiplier(control));
  const auto next_line = [&](std::string_view& line) { return file.next_line(line); };
  for (std::int32_t i = 1; i <= rows; ++i) {
    // The row as messages name it.
    const auto place = [&] { return rows > 1 ? what + ", row " + std::to_string(i) : what; };
    // Each row is a read of its own, starting on a new line after any
    // comment lines.
    std::string_view first;
    if (!file.next_data_line(first)) {
      throw Failure(file.name() + ": the file ends before " + place() + " is read");
    }
    const std::size_t start = static_cast<std::size_t>(i - 1) * row_cells;
    // A cell that the read leaves as it was keeps 0, which the shift moves.
    std::string problem;
    if (format) {
      problem = format->read(first, next_line, row_cells,
                             [&](std::size_t j, double value) { values.cell(start + j) = value; });
    } else {
      file.values().start_read_on(first);
      problem = read_real_list(file.values(), row_cells, values, start);
    }
    if (!problem.empty()) {
      fail(file, problem + " (" + place() + ")");
    }
  }
}

void GridReader::read_binary_values(BinaryFile& file, const ArrayControl& control,
                                    const std::string& what, ModelArray& values) {
  // A header of KSTP, KPER, PERTIM, TOTIM, TEXT (16 bytes), NCOL, NROW, ILAY,
  // the times in 4 or 8 bytes, and the reals in as many bytes as the times.
  std::array<std::byte, 52> header{};
  if (!file.read(std::span(header).first(44))) {
    throw Failure(file.name() + ": the file ends before the header of " + what + " is read");
  }
  const auto matches_grid = [&](std::size_t offset) {
    return little_endian<std::int32_t>(header, offset) == m_grid.column_count &&
           little_endian<std::int32_t>(header, offset + 4) == m_grid.row_count;
  };
  std::size_t real_bytes = 4;
  if (!matches_grid(32)) {
    if (!file.read(std::span(header).subspan(44, 8)) || !matches_grid(40)) {
      throw Failure(file.name() + ": the header of " + what + " gives no grid of " +
                    std::to_string(m_grid.column_count) + " columns and " +
                    std::to_string(m_grid.row_count) +
                    " rows where a binary array of the model holds it");
    }
    real_bytes = 8;
  }
  const std::size_t cells =
      static_cast<std::size_t>(m_grid.row_count) * static_cast<std::size_t>(m_grid.column_count);
  take_cells(*m_file, what, cells);
  values.make_cells(cells, control.shift, multiplier(control));
  std::array<std::byte, 8 * 512> block{};
  const std::size_t per_block = block.size() / real_bytes;
  for (std::size_t done = 0; done < cells;) {
    const std::size_t count = std::min(per_block, cells - done);
    if (!file.read(std::span(block).first(count * real_bytes))) {
      throw Failure(file.name() + ": the file ends after " + std::to_string(done) + " of the " +
                    std::to_string(cells) + " values of " + what);
    }
    for (std::size_t i = 0; i < count; ++i) {
      const double value = real_bytes == 4 ? static_cast<double>(little_endian<float>(block, i * 4))
                                           : little_endian<double>(block, i * 8);
      values.cell(done + i) = value;
    }
    done += count;
  }
}

void GridReader::check_widths(const ModelArray& widths, const char* name, const char* what) const {
  const std::optional<std::size_t> bad =
      widths.first_cell_not([](double width) { return width > 0.0 && std::isfinite(width); });
  if (bad) {
    throw Failure(m_dis->name() + ": " + name +
                  (widths.constant()
                       ? std::string()
                       : " of " + std::string(what) + " " + std::to_string(*bad + 1)) +
                  " is " + shortest_text(widths[*bad]) + "; every " + what +
                  " must be wider than 0 for the model");
  }
}

void GridReader::take_cells(ModelTextFile& file, const std::string& what, std::size_t cells) {
  if (!m_counting_cells) {
    return;
  }
  m_cells_taken += static_cast<double>(cells);
  // The surfaces of INPUT.DAT given cell by cell take 4 bytes a cell within
  // 2147483647 bytes.
  if (m_cells_taken > MOST_CELLS) {
    fail(file, "with " + what +
                   ", the arrays given cell by cell would take more than 2147483647 bytes in "
                   "tubnet's INPUT.DAT, at 4 bytes a cell; tubnet cannot take so large a model");
  }
}

const UnitFile& GridReader::unit_file(std::int32_t unit, const std::string& what) {
  if (!m_names) {
    fail(*m_file, what + " is read from unit " + std::to_string(unit) +
                      ", which only the model's name file names: give the name file instead of "
                      "the DIS file");
  }
  const auto found = m_names->data_units.find(unit);
  if (found == m_names->data_units.end()) {
    fail(*m_file, what + " is read from unit " + std::to_string(unit) + ", but " + m_name_file +
                      " has no DATA line for it");
  }
  return found->second;
}

ModelTextFile& GridReader::text_unit(std::int32_t unit, const std::string& what) {
  if (m_names && unit == m_file_unit) {
    return *m_file;
  }
  const UnitFile& file = unit_file(unit, what);
  if (file.binary) {
    fail(*m_file, what + " is read as text from unit " + std::to_string(unit) +
                      ", which the name file opens as DATA(BINARY)");
  }
  std::unique_ptr<ModelTextFile>& open = m_text_units[unit];
  if (!open) {
    open = std::make_unique<ModelTextFile>(display_name(file.path));
    open->set_longest_line(longest_line());
  }
  return *open;
}

BinaryFile& GridReader::binary_unit(std::int32_t unit, const std::string& what) {
  const UnitFile& file = unit_file(unit, what);
  if (!file.binary) {
    fail(*m_file, what + " is read as (BINARY) from unit " + std::to_string(unit) +
                      ", which the name file opens as text (DATA, not DATA(BINARY))");
  }
  std::unique_ptr<BinaryFile>& open = m_binary_units[unit];
  if (!open) {
    open = std::make_unique<BinaryFile>(display_name(file.path));
  }
  return *open;
}

} // namespace

ModelGrid read_model_grid(const std::string& path) {
  // The reader lives only for this call, so the files it opened are closed on return and also when
  // a Failure is thrown.
  return GridReader(path).read();
}

} // namespace tubnet
