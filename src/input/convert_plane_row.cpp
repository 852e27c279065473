#include "input/convert_plane_row.h"

#include <string>

#include "text/number_text.h"
#include "text/value_scanner.h"

namespace tubnet {

std::optional<CellWordFailure> convert_plane_row(const CellTexts& cell_texts, std::int32_t plane,
                                                 std::int32_t row, ModelState& model) {
  const std::int32_t first = cell_texts.first_column();
  std::uint32_t* const cells = model.plane_elevations.row(row, plane) + (first - 1);
  std::string scratch;
  for (std::size_t j = 0; j < cell_texts.size(); ++j) {
    const std::string_view word = cell_texts.word(j);
    const std::int32_t column = first + static_cast<std::int32_t>(j);
    if (word == NO_NODE_WORD) {
      continue; // most cells of a node plane, which a fresh grid holds already
    }
    // A word other than -999 (a node, a mark, or another text of -999).
    model.plane_elevations.note_row_in_use(row, plane);
    if (j > 0 && word == cell_texts.word(j - 1)) {
      cells[j] = cells[j - 1]; // a run of equal words, as a repeat count gives
      if (model.connection_marks(row, column - 1, plane)) {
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
    cells[j] = PlaneElevations::kept(elevation);
  }
  return std::nullopt;
}

} // namespace tubnet
