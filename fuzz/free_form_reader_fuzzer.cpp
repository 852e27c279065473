// Feeds any bytes to the free-form reader and to every routine that looks at
// a value: number parsing, the first value of a text, the field writers.
// The first byte picks how many values each read takes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/fields.h"
#include "text/free_form_reader.h"
#include "text/number_text.h"

namespace {

// Aborts on a byte outside printable ASCII, blank to tilde; a width of 0 passes.
void check_field(const char* field, int width) {
  for (int i = 0; i < width; ++i) {
    if (field[i] < ' ' || field[i] > '~') {
      std::abort();
    }
  }
}

// The field writers return the end of what they wrote, so subtracting `field` gives the width to
// check. Text that does not parse as a number skips them but still goes to first_value_of_text.
void look_at(std::string_view text, std::string& scratch) {
  char field[tubnet::MAX_FIELD_WIDTH];
  float real = 0.0f;
  if (tubnet::parse_real(text, real) == tubnet::NumberStatus::ok) {
    check_field(field, static_cast<int>(tubnet::put_fixed_field(field, real, 8, 2) - field));
    check_field(field, static_cast<int>(tubnet::put_fixed_field(field, real, 7, 0) - field));
  }
  std::int32_t integer = 0;
  if (tubnet::parse_integer(text, integer) == tubnet::NumberStatus::ok) {
    check_field(field, static_cast<int>(tubnet::put_int_field(field, integer, 5) - field));
  }
  tubnet::Value first;
  tubnet::first_value_of_text(text, first, scratch);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // From 0 to 8, so `reals` can hold a whole read: byte 13 gives 4, byte 9 gives 0, which reads
  // raw lines instead.
  const std::size_t per_read = data[0] % 9;
  tubnet::MemorySource source(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  tubnet::LineSource lines(source);
  tubnet::FreeFormReader reader(lines);
  std::string scratch;
  float reals[8];
  // Ends only when the reader has no further line or value.
  for (;;) {
    if (per_read == 0) {
      std::string_view line;
      if (!reader.next_raw_line(line)) {
        return 0;
      }
      look_at(line, scratch);
      continue;
    }
    reader.start_read();
    for (std::size_t taken = 0; taken < per_read; ++taken) {
      // Odd counts mix both ways of taking values within one read. With 5 wanted and 3 taken here,
      // next_value gives the fourth and the next round asks for 1.
      if (per_read % 2 == 1) {
        taken += reader.take_short_decimals(reals, per_read - taken);
        // Without this, next_value would take one value more than the read wants.
        if (taken == per_read) {
          break;
        }
      }
      tubnet::Value value;
      if (!reader.next_value(value)) {
        return 0;
      }
      look_at(value.text, scratch);
    }
  }
}
