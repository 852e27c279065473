#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tubnet {

// The control record of one array of a DIS file: where its values come from,
// in which format, and how they are scaled.
struct ArrayControl {
  enum class Source {
    constant,   // every cell `constant` (+ shift)
    internal,   // the lines that follow in the same file
    external,   // unit `unit` of the name file
    open_close, // the file `path`
  };
  Source source = Source::constant;
  double constant = 1.0;         // the value, or the multiplier of the values read
  double shift = 0.0;            // added after the multiplier
  std::string format = "(FREE)"; // in capitals: (FREE), (BINARY) or a Fortran format
  std::int32_t unit = 0;
  std::string path;
};

// Reads a control record: a keyword record (CONSTANT, INTERNAL, EXTERNAL or
// OPEN/CLOSE, in any case, with SHIFT pairs anywhere after the keyword) or,
// for any other first word, the old fixed-column record: LOCAT in columns 1
// to 10, the multiplier in 11 to 20, the format in 21 to 40. Returns an
// empty text, or what makes the record one that the model does not read.
std::string parse_array_control(std::string_view line, ArrayControl& control);

} // namespace tubnet
