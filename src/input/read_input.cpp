#include "input/read_input.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "input/convert_plane_row.h"
#include "input/grid_prefaulter.h"
#include "input/input_failure.h"
#include "input/parse_layer_line.h"
#include "model/input_inconsistency.h"
#include "text/failure.h"
#include "text/free_form_reader.h"
#include "text/line_source.h"
#include "text/number_text.h"

namespace tubnet {

namespace {

// Cells of a surface row read between two waits for the grid prefaulter: the
// memory it has put in use runs at most this far ahead of what the file holds.
constexpr std::size_t SURFACE_CELLS_PER_WAIT = 4096;

// What the reader is reading, for the console report of a failure.
struct ReadPlace {
  enum class Item { row_count, column_count, surface_label, surface, plane_label, plane };
  Item item = Item::row_count;
  std::int32_t k = 0; // surface or plane
  std::int32_t row = 0;
  std::int64_t column = 0;

  // e.g. "layer surface 2, row 3"
  std::string read_unit() const {
    switch (item) {
    case Item::row_count:
      return "the number of rows";
    case Item::column_count:
      return "the number of columns";
    case Item::surface_label:
      return "the label of layer surface " + std::to_string(k);
    case Item::plane_label:
      return "the label of node plane " + std::to_string(k);
    case Item::surface:
      return "layer surface " + std::to_string(k) +
             (row > 0 ? ", row " + std::to_string(row) : std::string());
    case Item::plane:
      return "node plane " + std::to_string(k) + ", row " + std::to_string(row);
    }
    return {};
  }
  // e.g. "layer surface 2, row 3, column 4"
  std::string value_place() const {
    std::string place = read_unit();
    if (row > 0) {
      place += ", column " + std::to_string(column);
    }
    if (place.starts_with("the ")) {
      place.erase(0, 4);
    }
    return place;
  }
};

class InputReader {
public:
  InputReader(ModelState& model, ByteSource& input, const std::string& file, ReadProgress* progress,
              RowEndNotes* notes)
      : m_model(model), m_file(file), m_progress(progress), m_notes(notes), m_lines(input, file),
        m_reader(m_lines) {}

  void read(bool check_plane_count);

private:
  [[noreturn]] void fail_end() const {
    const bool row_read = m_place.row > 0;
    fail_on_input_end(m_file, m_place.read_unit() + (row_read ? " is complete" : " is read"),
                      short_row_hint(0));
  }
  // Where the grid block being read went short, as the second line of a
  // failure on `line` (0 at the file's end); empty when it did not: the row
  // being read that went on from a line with too few values, or an earlier
  // row that ended before its line.
  std::string short_row_hint(std::int64_t line) const {
    const bool in_grid =
        m_place.item == ReadPlace::Item::surface || m_place.item == ReadPlace::Item::plane;
    if (!in_grid) {
      return {};
    }
    const auto where = [this](std::int64_t at) { return Failure::where(m_file, at); };
    if (m_row_went_on && line != m_row_first_line) {
      return where(m_row_first_line) + m_place.read_unit() + " starts here with " +
             std::to_string(m_row_values_on_first_line) + " of its " +
             std::to_string(m_model.column_count) +
             " values and goes on to the next line; is a value missing here?";
    }
    if (!m_first_short_row) {
      return {};
    }
    const RowEndNote& note = *m_first_short_row;
    if (note.first_line != 0) {
      return where(note.first_line) + describe_row_gone_on(note, m_model.column_count) +
             "; is a value missing there?";
    }
    return where(note.line) + describe_row(note) +
           " ends before this line does; a decimal comma or a missing value shifts every later "
           "row";
  }
  Value next_value() {
    Value value;
    if (!m_reader.next_value(value)) {
      fail_end();
    }
    return value;
  }
  [[noreturn]] void fail_value(const Value& value, std::string_view problem) const {
    fail_on_text(value.line, value.text, problem);
  }
  // A value that cannot be used; within a grid block, when the block went
  // short before it (a row that ended before its line, or a row that went on
  // to the next line), a second line says where.
  [[noreturn]] void fail_on_text(std::int64_t line, std::string_view text,
                                 std::string_view problem) const;
  // Starts the rows of a grid block, and one row of it.
  void start_block() { m_first_short_row.reset(); }
  void start_row() {
    m_row_first_line = 0;
    m_row_went_on = false;
  }
  // The row's next value (the one after `values_before` values) comes from `line`.
  void note_value_line(std::int64_t line, std::size_t values_before) {
    if (m_row_first_line == 0) {
      m_row_first_line = line;
    } else if (!m_row_went_on && line != m_row_first_line) {
      m_row_went_on = true;
      m_row_values_on_first_line = values_before;
    }
  }
  // The row is read: notes whether values are left on its last line.
  void end_row(bool plane, std::int32_t k, std::int32_t row);
  template <typename Number>
  void read_number(Number& target, NumberStatus (*parse)(std::string_view, Number&),
                   std::string_view not_a_number);
  void read_integer(std::int32_t& target) {
    read_number(target, parse_integer, "is not an integer");
  }
  void read_real(float& target) { read_number(target, parse_real, "is not a number"); }
  template <typename Number>
  void read_number_value(const Value& value, Number& target,
                         NumberStatus (*parse)(std::string_view, Number&),
                         std::string_view not_a_number);
  void read_real_value(const Value& value, float& target) {
    read_number_value(value, target, parse_real, "is not a number");
  }
  void read_label();
  void read_layer_line();
  void read_surfaces();
  void read_surface_rows(std::int32_t k);
  void read_planes();
  void read_plane_rows(std::int32_t p);

  ModelState& m_model;
  const std::string& m_file;
  ReadProgress* m_progress;
  RowEndNotes* m_notes;
  LineSource m_lines;
  FreeFormReader m_reader;
  ReadPlace m_place;
  CellTexts m_cell_texts;
  std::optional<GridPrefaulter> m_prefaulter; // once the grids exist
  // Where the grid block being read went short, for the hint of a failure.
  std::optional<RowEndNote> m_first_short_row;
  std::int64_t m_row_first_line = 0;
  bool m_row_went_on = false;
  std::size_t m_row_values_on_first_line = 0;
};

void InputReader::end_row(bool plane, std::int32_t k, std::int32_t row) {
  if (!m_reader.values_left_on_line()) {
    return;
  }
  RowEndNote note{m_reader.line_number(), plane, k, row};
  if (m_row_went_on) {
    note.first_line = m_row_first_line;
    note.values_on_first_line = m_row_values_on_first_line;
  }
  if (!m_first_short_row) {
    m_first_short_row = note;
  }
  if (m_notes != nullptr) {
    ++m_notes->count;
    if (m_notes->first.size() < MOST_ROW_END_NOTES) {
      m_notes->first.push_back(note);
    }
  }
}

void InputReader::fail_on_text(std::int64_t line, std::string_view text,
                               std::string_view problem) const {
  fail_on_input_text(m_file, line, text, problem, m_place.value_place(), short_row_hint(line));
}

template <typename Number>
void InputReader::read_number(Number& target, NumberStatus (*parse)(std::string_view, Number&),
                              std::string_view not_a_number) {
  read_number_value(next_value(), target, parse, not_a_number);
}

template <typename Number>
void InputReader::read_number_value(const Value& value, Number& target,
                                    NumberStatus (*parse)(std::string_view, Number&),
                                    std::string_view not_a_number) {
  if (value.kind != Value::Kind::word) {
    return; // an empty value or a slash leaves the target as it is
  }
  const NumberStatus status = value.quoted ? NumberStatus::not_a_number : parse(value.text, target);
  if (status == NumberStatus::not_a_number) {
    fail_value(value, not_a_number);
  }
  if (status == NumberStatus::out_of_range) {
    fail_value(value, "is out of range");
  }
}

void InputReader::read_label() {
  m_reader.start_read();
  next_value();
}

void InputReader::read_layer_line() {
  std::string_view line;
  if (!m_reader.next_raw_line(line)) {
    fail_on_input_end(m_file, "the layer line is read");
  }
  std::string input_line(line.substr(0, INPUT_TEXT_WIDTH));
  input_line.resize(INPUT_TEXT_WIDTH, ' ');
  parse_layer_line(m_file, input_line, m_reader.line_number(), m_model);
}

void InputReader::read_surfaces() {
  ModelState& model = m_model;
  for (std::int32_t k = 1; k <= model.layer_count + 1; ++k) {
    m_place = {ReadPlace::Item::surface_label, k, 0, 0};
    read_label();
    m_place.item = ReadPlace::Item::surface;
    start_block();
    if (!model.surfaces_per_cell) {
      m_reader.start_read();
      float elevation = 0.0f;
      read_real(elevation);
      end_row(false, k, 0);
      // A model without cells keeps its surfaces at 0.0: there is no cell to set.
      const bool has_cells = model.row_count >= 1 && model.column_count >= 1;
      model.layer_surfaces.set_uniform(k, has_cells ? elevation : 0.0f);
    } else {
      read_surface_rows(k);
    }
    if (m_progress != nullptr) {
      m_progress->surface_read(k);
    }
  }
}

void InputReader::read_surface_rows(std::int32_t k) {
  ModelState& model = m_model;
  if (model.column_count < 1) {
    return; // a read of no values takes no line
  }
  for (std::int32_t i = 1; i <= model.row_count; ++i) {
    m_place.row = i;
    m_reader.start_read();
    start_row();
    float* const cells = model.layer_surfaces.row(i, k);
    const auto columns = static_cast<std::size_t>(model.column_count);
    std::size_t j = 0;
    std::size_t ready = 0; // the cells up to here may be filled
    while (j < columns) {
      if (j == ready) {
        ready = std::min(columns, j + SURFACE_CELLS_PER_WAIT);
        m_prefaulter->wait_for_surface_cells(k, i, ready);
      }
      const std::size_t taken = m_reader.take_short_decimals(cells + j, ready - j);
      if (taken > 0) {
        note_value_line(m_reader.line_number(), j);
        j += taken;
        continue;
      }
      m_place.column = static_cast<std::int64_t>(j) + 1;
      const Value value = next_value();
      note_value_line(value.line, j);
      float elevation = 0.0f;
      read_real_value(value, elevation);
      // The copies of a repeat in one step: each is the value just read, and
      // a null leaves its cells as they are (0.0, as a fresh grid holds
      // them). After a slash every cell of the row is left so.
      const std::size_t end =
          value.kind == Value::Kind::slash
              ? columns
              : j + 1 + static_cast<std::size_t>(m_reader.take_repeated_copies(columns - j - 1));
      const bool word = value.kind == Value::Kind::word;
      if (end - j >= LayerSurfaces::SHORTEST_RUN) {
        // A long repeat is a run, nulls too: the cells under a run are never
        // read, so the prefaulter may pass them as it likes.
        model.layer_surfaces.add_run(k, {i, static_cast<std::int32_t>(j) + 1,
                                         static_cast<std::int32_t>(end) + 1, elevation});
        m_prefaulter->skip_surface_cells(k, i, end);
      } else {
        if (end > ready) {
          m_prefaulter->wait_for_surface_cells(k, i, end);
        }
        if (word) {
          std::fill_n(cells + j, end - j, elevation);
        }
      }
      ready = std::max(ready, end);
      j = end;
    }
    end_row(false, k, i);
  }
}

void InputReader::read_planes() {
  ModelState& model = m_model;
  for (std::int32_t p = 1; p <= model.plane_count; ++p) {
    m_place = {ReadPlace::Item::plane_label, p, 0, 0};
    read_label();
    m_place.item = ReadPlace::Item::plane;
    start_block();
    read_plane_rows(p);
    if (m_progress != nullptr) {
      m_progress->plane_read(p);
    }
  }
}

void InputReader::read_plane_rows(std::int32_t p) {
  ModelState& model = m_model;
  if (model.column_count < 1) {
    return; // a read of no values takes no line
  }
  for (std::int32_t i = 1; i <= model.row_count; ++i) {
    m_place.row = i;
    m_reader.start_read();
    start_row();
    std::optional<CellWordFailure> failure;
    const auto convert = [&] {
      if (!failure) {
        failure = convert_plane_row(m_cell_texts, p, i, model);
      }
      m_cell_texts.clear();
    };
    const auto columns = static_cast<std::size_t>(model.column_count);
    std::size_t j = 0;
    while (j < columns) {
      // Most cells hold no node: their words need only be counted, however
      // many come in one step; the others are kept for conversion.
      std::size_t taken = m_reader.take_copies_of(NO_NODE_WORD, columns - j);
      if (taken == 0) {
        if (m_cell_texts.full()) {
          convert();
        }
        taken = m_reader.take_plain_words(1, [&](std::string_view word, std::int64_t line) {
          m_cell_texts.add(static_cast<std::int32_t>(j) + 1, word, line);
        });
      }
      if (taken > 0) {
        note_value_line(m_reader.line_number(), j);
        j += taken;
        continue;
      }
      m_place.column = static_cast<std::int64_t>(j) + 1;
      const Value value = next_value();
      note_value_line(value.line, j);
      if (value.kind != Value::Kind::word) {
        // A cell without a word would keep whatever the row above left.
        fail_value(value, "leaves the cell without a value");
      }
      // The copies of a repeat in one step.
      const std::size_t end =
          j + 1 + static_cast<std::size_t>(m_reader.take_repeated_copies(columns - j - 1));
      for (; j < end && value.text != NO_NODE_WORD; ++j) {
        if (m_cell_texts.full()) {
          convert();
        }
        m_cell_texts.add(static_cast<std::int32_t>(j) + 1, value.text, value.line);
      }
      j = end;
    }
    convert();
    if (failure) {
      m_place.column = failure->column;
      fail_on_text(failure->line, failure->word, failure->problem);
    }
    end_row(true, p, i);
  }
}

void InputReader::read(bool check_plane_count) {
  m_model = ModelState{};
  m_reader.start_read();
  m_place.item = ReadPlace::Item::row_count;
  read_integer(m_model.row_count);
  m_place.item = ReadPlace::Item::column_count;
  read_integer(m_model.column_count);
  m_lines.set_longest_line(line_for_values(m_model.column_count));
  read_layer_line();
  if (m_model.plane_count > m_model.layer_count && check_plane_count) {
    raise_input_inconsistency(" NUMBER OF LAYERS MUST BE GREATER / EQUAL TO NUMBER OF PLANES! "
                              "EXECUTION STOPPED",
                              LAYOUT_MESSAGE, 0, 0, 0);
  }
  m_model.create_grids_and_tables();
  m_prefaulter.emplace(m_model);
  read_surfaces();
  read_planes();
  m_prefaulter->finish();
}

} // namespace

void read_input(ModelState& model, ByteSource& input, ReadProgress* progress, RowEndNotes* notes,
                bool check_plane_count, const std::string& file) {
  InputReader reader(model, input, file, progress, notes);
  reader.read(check_plane_count);
}

} // namespace tubnet
