#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tubnet {

// A Fortran format for reading numbers, such as (10F8.2), (6E12.4) or
// (2(F10.2,1X),4G10.3), as the model applies it to a row of an array: F, E,
// ES, EN, D, G and I fields, nX, Tn, TLn and TRn positions, `/` for the next
// line, kP scale factors, and groups in parentheses, each with a repeat
// count; blanks mean nothing. When the values
// still wanted outlast the format, reading goes on at the start of the next
// line with the format from its last group (or from its start when it has
// none), as Fortran's format reversion does.
class FortranFormat {
public:
  // The format from its text, in parentheses; nullopt with `problem` set for
  // a text that is no such format.
  static std::optional<FortranFormat> parse(std::string_view text, std::string& problem);

  // Reads `count` values, each to `put(index, value)`, index from 0.
  // `first_line` is the line where the read
  // starts; `next_line(line)` gives the following lines and returns false at
  // the end of the file. Short lines read as blanks, as in Fortran. Returns
  // an empty text, or what went wrong with the field it names.
  std::string read(std::string_view first_line,
                   const std::function<bool(std::string_view&)>& next_line, std::size_t count,
                   const std::function<void(std::size_t, double)>& put) const;

private:
  class Parser;
  struct Item {
    enum class Kind { number, skip, position, back, forward, next_line, scale, group };
    Kind kind = Kind::number;
    int repeat = 1;
    int width = 0;    // number fields; the count of skip and position items; the scale factor
    int decimals = 0; // number fields
    std::vector<Item> group;
  };

  std::vector<Item> m_items;
  std::size_t m_reversion = 0; // the item that reading reverts to
};

} // namespace tubnet
