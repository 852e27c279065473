#include "modflow/list_directed.h"

#include <algorithm>
#include <cstdint>

#include "text/number_text.h"
#include "text/quoted_text.h"

namespace tubnet {

namespace {

// The values of a read, one after the other: `quick(done)` takes what a
// quick path can from value `done` on and returns how many; `take(index,
// copies, value)` each other word, with the copies of a repeat. Null values
// and a slash leave their targets.
template <typename Quick, typename Take>
std::string read_list(FreeFormReader& reader, std::size_t count, Quick quick, Take take) {
  std::size_t done = 0;
  while (done < count) {
    done += quick(done);
    if (done == count) {
      break;
    }
    Value value;
    if (!reader.next_value(value)) {
      return "the file ends after " + std::to_string(done) + " of " + std::to_string(count) +
             " values";
    }
    if (value.kind == Value::Kind::slash) {
      break;
    }
    // The model counts a repeat in a default integer.
    if (reader.copies_to_come() >= static_cast<std::uint64_t>(INT32_MAX)) {
      return quote_text(value.written) + " is not a number: the model counts a repeat up to " +
             std::to_string(INT32_MAX);
    }
    const std::size_t copies = 1 + reader.take_repeated_copies(count - done - 1);
    if (value.kind == Value::Kind::word) {
      if (std::string problem = take(done, copies, value); !problem.empty()) {
        return problem;
      }
    }
    done += copies;
  }
  return {};
}

} // namespace

std::string read_real_list(FreeFormReader& reader, std::size_t count, ModelArray& array,
                           std::size_t first) {
  // The quick path takes one value, then a few thousand at a time, so that
  // cells are kept only as values come: not for a row of repeats.
  constexpr std::size_t VALUES_AT_ONCE = 4096;
  return read_list(
      reader, count,
      [&](std::size_t done) {
        const std::size_t before = done;
        for (std::size_t at_once = 1;; at_once = VALUES_AT_ONCE) {
          const std::size_t most = std::min(count - done, at_once);
          const std::size_t taken =
              reader.take_short_decimals(array.cells_for(first + done, most), most);
          done += taken;
          if (taken < most || done == count) {
            return done - before;
          }
        }
      },
      [&](std::size_t index, std::size_t copies, const Value& value) {
        double number = 0.0;
        if (value.quoted || !parse_real(value.text, number, true)) {
          return quote_text(value.written) + " is not a number";
        }
        array.fill(first + index, copies, number);
        return std::string();
      });
}

std::string read_integer_list(
    FreeFormReader& reader, std::size_t count,
    const std::function<void(std::size_t index, std::size_t copies, std::int32_t value)>& take) {
  return read_list(
      reader, count, [](std::size_t) { return std::size_t{0}; },
      [&](std::size_t index, std::size_t copies, const Value& value) {
        std::int32_t number = 0;
        if (value.quoted || parse_integer(value.text, number) != NumberStatus::ok) {
          return quote_text(value.written) + " is not an integer";
        }
        take(index, copies, number);
        return std::string();
      });
}

} // namespace tubnet
