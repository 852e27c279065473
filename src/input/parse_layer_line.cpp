/*
 * Turns one line of text into the model's layer count, surface mode and plane count. The line is
 * cut into its first word and the rest, and both go through the same integer reader, which writes
 * straight into the model's field and throws a Failure on text it cannot use. The layer count
 * passes its range check before its sign is taken off.
 */
#include "input/parse_layer_line.h"

#include <limits>
#include <string>

#include "input/input_failure.h"
#include "text/failure.h"
#include "text/number_text.h"
#include "text/value_scanner.h"

namespace tubnet {

namespace {

// Reads one integer from `text` by the free-form rules; an empty value or a
// slash leaves `target` as it is.
void read_integer_from_text(const std::string& file, std::string_view text,
                            std::int64_t line_number, std::int32_t& target, const char* what) {
  std::string scratch;
  Value value;
  if (!first_value_of_text(text, value, scratch)) {
    throw Failure(file, line_number, std::string("the layer line holds no ") + what);
  }
  if (value.kind != Value::Kind::word) {
    return;
  }
  // A quoted word is refused without being parsed, so the target keeps its value.
  const NumberStatus status =
      value.quoted ? NumberStatus::not_a_number : parse_integer(value.text, target);
  if (status == NumberStatus::not_a_number) {
    fail_on_input_text(file, line_number, value.text, "is not an integer", what);
  }
  if (status == NumberStatus::out_of_range) {
    fail_on_input_text(file, line_number, value.text, "is out of range", what);
  }
}

} // namespace

void parse_layer_line(const std::string& file, std::string_view input_line,
                      std::int64_t line_number, ModelState& model) {
  const std::string_view line = input_line.substr(0, INPUT_TEXT_WIDTH);
  std::size_t start = 0;
  while (start < line.size() && is_blank(line[start])) {
    ++start;
  }
  std::size_t end = start;
  while (end < line.size() && !ends_word(line[end])) {
    ++end;
  }
  read_integer_from_text(file, line.substr(start, end - start), line_number, model.layer_count,
                         "number of layers");
  // The surfaces, one more than the layers, must be counted in 32 bits too.
  if (model.layer_count < -std::numeric_limits<std::int32_t>::max() + 1 ||
      model.layer_count == std::numeric_limits<std::int32_t>::max()) {
    // At the lower end, -2147483647 would become 2147483647 with no room for one surface more, and
    // -2147483648 has no positive counterpart in 32 bits.
    fail_on_input_text(file, line_number, line.substr(start, end - start), "is out of range",
                       "number of layers");
  }
  // The sign is only a switch: -3 gives 3 layers and surfaces cell by cell.
  if (model.layer_count < 0) {
    model.surfaces_per_cell = true;
    model.layer_count = -model.layer_count;
  }
  std::size_t second = end;
  while (second < line.size() && ends_word(line[second])) {
    ++second;
  }
  // For "-3, 2" the second word starts at the 2; with nothing after the first word plane_count
  // keeps its value.
  if (second < line.size()) {
    read_integer_from_text(file, line.substr(second), line_number, model.plane_count,
                           "number of node planes");
  }
}

} // namespace tubnet
