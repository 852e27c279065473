#include "input/convert_plane_row.h"

#include <string>

#include "text/number_text.h"
#include "text/value_scanner.h"

namespace tubnet {

std::optional<CellWordFailure> convert_plane_row(const CellTexts& cell_texts, std::int32_t plane,
                                                 std::int32_t row, ModelState& model) {
  std::uint32_t* const cells = model.plane_elevations.row(row, plane);
  std::string scratch;
  for (std::size_t j = 0; j < cell_texts.size(); ++j) {
    const std::string_view word = cell_texts.word(j);
    const std::int32_t column = cell_texts.column(j);
    if (word == NO_NODE_WORD) {
      continue; // no node, which a fresh grid holds already
    }
    // A word other than -999 (a node, a mark, or another text of -999).
    model.plane_elevations.note_in_use(row, column, plane);
    if (j > 0 && word == cell_texts.word(j - 1)) {
      // A run of equal words, as a repeat count gives.
      const std::int32_t before = cell_texts.column(j - 1);
      cells[column - 1] = cells[before - 1];
      if (model.connection_marks(row, before, plane)) {
        model.connection_marks.set(row, column, plane);
      }
      continue;
    }
    std::size_t length = 0;
    while (length < word.size() && !ends_word(word[length])) {
      ++length;
    }
    std::string_view number = word.substr(0, length);
    if (!number.empty() && (number[0] == 'C' || number[0] == 'c')) {
      model.connection_marks.set(row, column, plane);
      number.remove_prefix(1);
    }
    // A plain number is its own first value (parse_real takes a short decimal
    // at once); only other words need the free-form rules (a repeat, a quoted
    // text, a slash).
    float elevation = NO_NODE;
    NumberStatus status = parse_real(number, elevation);
    Value value;
    if (status == NumberStatus::not_a_number && first_value_of_text(number, value, scratch) &&
        value.kind == Value::Kind::word && !value.quoted && value.text != number) {
      status = parse_real(value.text, elevation);
    }
    if (status != NumberStatus::ok) {
      return CellWordFailure{cell_texts.line(j), column, std::string(word),
                             status == NumberStatus::out_of_range ? "is out of range"
                                                                  : "is not a number"};
    }
    cells[column - 1] = PlaneElevations::kept(elevation);
  }
  return std::nullopt;
}

} // namespace tubnet
