/*
 * Turns the text of a format into nested items, then walks them to cut numbers out of lines at
 * fixed columns. FortranFormat::parse strips the blanks and hands the text to a Parser, whose
 * parse_list and parse_item call each other for groups and share one cursor. read keeps its line,
 * column, scale factor and count of values in locals, so reading leaves the parsed format
 * unchanged. When the items run out with values still wanted, it takes a new line and starts again
 * from m_reversion.
 */
#include "modflow/fortran_format.h"

#include <algorithm>
#include <cctype>

#include "modflow/fortran_field.h"
#include "text/characters.h"
#include "text/quoted_text.h"

namespace tubnet {

// Reads a format's text, item by item: a recursive descent over its groups.
class FortranFormat::Parser {
public:
  // `text` without its blanks, which mean nothing in a format.
  explicit Parser(std::string_view text) : m_text(text) {}

  // The format, or nullopt with problem() saying why not.
  std::optional<FortranFormat> parse() {
    FortranFormat format;
    if (!take('(')) {
      return fail("does not start with a parenthesis");
    }
    if (!parse_list(format.m_items)) {
      return std::nullopt;
    }
    if (!at_end()) {
      return fail("goes on after its closing parenthesis");
    }
    // parse_width sets the flag at whatever depth of groups a field stands. Without a field,
    // reading could never deliver a value.
    if (!m_has_number) {
      return fail("has no number field");
    }
    // Only groups of the outermost list count, and the last one wins: in (I5,2(F8.0),(F10.2),I3)
    // it is item 2, so reading starts again at F10.2 and goes on to I3. With no group it stays 0.
    for (std::size_t i = 0; i < format.m_items.size(); ++i) {
      if (format.m_items[i].kind == Item::Kind::group) {
        format.m_reversion = i;
      }
    }
    return format;
  }
  const std::string& problem() const { return m_problem; }

private:
  std::nullopt_t fail(std::string problem) {
    m_problem = std::move(problem);
    return std::nullopt;
  }
  bool failed(std::string problem) {
    fail(std::move(problem));
    return false;
  }
  // The items up to the closing parenthesis of their group.
  bool parse_list(std::vector<Item>& items);
  // One item after its repeat count; false with the problem, true with
  // `keep` false for an item that reads and moves nothing.
  bool parse_item(Item& item, char letter, bool& keep);
  // The width of a number field, its decimals and any exponent digits.
  bool parse_width(Item& item, char letter, bool decimals_needed);

  // Commas are passed over before the comparison, so they are optional between items, and the
  // cursor may move even when the answer is false. peek_letter and next_letter do not pass over
  // them.
  bool at(char c) {
    skip_separators();
    return m_pos < m_text.size() && upper(m_text[m_pos]) == c;
  }
  static char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  void skip_separators() {
    while (m_pos < m_text.size() && m_text[m_pos] == ',') {
      ++m_pos;
    }
  }
  bool take(char c) {
    if (at(c)) {
      ++m_pos;
      return true;
    }
    return false;
  }
  // Digits at the cursor as a number; -1 when there are none.
  int number() {
    if (m_pos >= m_text.size() || !is_digit(m_text[m_pos])) {
      return -1;
    }
    int value = 0;
    while (m_pos < m_text.size() && is_digit(m_text[m_pos])) {
      // The cut at every digit keeps a long run of digits from overflowing: the largest value
      // before it is 10,000,009.
      value = std::min(value * 10 + (m_text[m_pos] - '0'), 1'000'000);
      ++m_pos;
    }
    return value;
  }
  bool at_end() {
    skip_separators();
    return m_pos >= m_text.size();
  }
  char next_letter() { return m_pos < m_text.size() ? upper(m_text[m_pos++]) : '\0'; }
  char peek_letter() const { return m_pos < m_text.size() ? upper(m_text[m_pos]) : '\0'; }

  std::string_view m_text;
  std::size_t m_pos = 0;
  bool m_has_number = false;
  std::string m_problem;
};

bool FortranFormat::Parser::parse_list(std::vector<Item>& items) {
  while (!take(')')) {
    if (at_end()) {
      return failed("has no closing parenthesis");
    }
    Item item;
    // take has already passed the commas, so the cursor is on the item itself. A sign has a
    // meaning only before P; a minus elsewhere is refused below, a plus is dropped.
    const bool negative = peek_letter() == '-';
    if (negative || peek_letter() == '+') {
      next_letter();
    }
    const int repeat = number();
    if (peek_letter() == 'P') { // kP: a scale factor for the fields after it
      next_letter();
      item.kind = Item::Kind::scale;
      // A P without digits gives -1 from number, which becomes a factor of 0. In 1P5E12.4 no comma
      // is needed, as the next round of the loop reads 5E12.4.
      item.width = (negative ? -1 : 1) * std::max(repeat, 0);
      items.push_back(std::move(item));
      continue;
    }
    if (repeat == 0 || negative) {
      return failed(negative ? "has a sign before an item" : "repeats an item 0 times");
    }
    // No count, -1 from number, means once.
    item.repeat = std::max(repeat, 1);
    bool keep = true;
    if (!parse_item(item, next_letter(), keep)) {
      return false;
    }
    if (keep) {
      items.push_back(std::move(item));
    }
  }
  return true;
}

bool FortranFormat::Parser::parse_item(Item& item, char letter, bool& keep) {
  switch (letter) {
  case '(':
    item.kind = Item::Kind::group;
    // The inner call takes the group's own closing parenthesis, so the outer list goes on right
    // behind it. The repeat count stays on the group item for read to apply.
    return parse_list(item.group);
  case 'F':
  case 'D':
    return parse_width(item, letter, true);
  case 'E':
    if (peek_letter() == 'S' || peek_letter() == 'N') {
      next_letter();
    }
    return parse_width(item, letter, true);
  case 'G':
  case 'I':
    if (!parse_width(item, letter, false)) {
      return false;
    }
    if (letter == 'I') {
      item.decimals = 0;
    }
    return true;
  case 'X':
    item.kind = Item::Kind::skip;
    // The count becomes the width, so 5X is one move of five columns and costs read one step, not
    // five.
    item.width = item.repeat;
    item.repeat = 1;
    return true;
  case 'T':
    item.kind = Item::Kind::position;
    if (peek_letter() == 'L' || peek_letter() == 'R') {
      item.kind = next_letter() == 'L' ? Item::Kind::back : Item::Kind::forward;
    }
    item.width = number();
    // Columns count from 1. Refusing 0 here keeps the width - 1 in read from going below zero.
    return item.width >= 1 || failed("has a position T without its column");
  case '/':
    item.kind = Item::Kind::next_line;
    return true;
  case ':':
    keep = false;
    return true;
  case 'B':
    keep = false; // blanks are ignored anyway
    return next_letter() == 'N' || failed("has a blank mode other than BN");
  default:
    return failed(letter == '\0' ? "has no closing parenthesis"
                                 : std::string("has an item ") + letter +
                                       " that is not a number field, a position or a group");
  }
}

bool FortranFormat::Parser::parse_width(Item& item, char letter, bool decimals_needed) {
  item.width = number();
  if (item.width < 1) {
    return failed(std::string("has a field ") + letter + " without a width");
  }
  if (peek_letter() == '.') {
    next_letter();
    item.decimals = number();
    if (item.decimals < 0) {
      return failed(std::string("has a field ") + letter + " without its decimals");
    }
  } else if (decimals_needed) {
    return failed(std::string("has a field ") + letter + " without its decimals");
  }
  if (peek_letter() == 'E' && letter != 'I') { // exponent digits: no matter on input
    next_letter();
    number();
  }
  m_has_number = true;
  return true;
}

std::optional<FortranFormat> FortranFormat::parse(std::string_view given, std::string& problem) {
  std::string text;
  for (const char c : given) {
    if (c != ' ' && c != '\t') {
      text += c;
    }
  }
  // The parser holds only a view, so `text` has to outlive it. The items hold numbers and no part
  // of the text, so the format may outlive both.
  Parser parser(text);
  std::optional<FortranFormat> format = parser.parse();
  if (!format) {
    problem = parser.problem();
  }
  return format;
}

std::string FortranFormat::read(std::string_view first_line,
                                const std::function<bool(std::string_view&)>& next_line,
                                std::size_t count,
                                const std::function<void(std::size_t, double)>& put) const {
  std::string_view line = first_line;
  std::size_t pos = 0;
  std::size_t next_value = 0;
  // Kept outside `apply`, so a kP stays in force in later groups and after the format starts
  // again, until another kP replaces it.
  int scale = 0;
  std::string problem;
  // Positions and skips read nothing: a format that repeats them many times
  // over between two values would run for ever, whatever the values wanted.
  // The steps are bounded by the values read so far, not by those wanted,
  // which a file declares.
  constexpr std::size_t FREE_STEPS = 100'000;
  constexpr std::size_t STEPS_PER_VALUE = 100;
  std::size_t steps = 0;
  const auto new_line = [&]() {
    if (!next_line(line)) {
      problem = "the file ends before the row is complete";
      return false;
    }
    pos = 0;
    return true;
  };
  // Applies `items` once; false when every value is read or a problem stops it.
  std::function<bool(const std::vector<Item>&, std::size_t)> apply =
      [&](const std::vector<Item>& items, std::size_t from) -> bool {
    for (std::size_t i = from; i < items.size(); ++i) {
      const Item& item = items[i];
      for (int r = 0; r < item.repeat; ++r) {
        // Items inside groups count too, on every repeat. After 10 values the limit is 101,000
        // steps.
        if (++steps > FREE_STEPS + STEPS_PER_VALUE * next_value) {
          problem = "the format takes too many steps for the values it reads";
          return false;
        }
        switch (item.kind) {
        case Item::Kind::number: {
          // False with `problem` still empty is how a complete read ends.
          if (next_value == count) {
            return false;
          }
          const auto width = static_cast<std::size_t>(item.width);
          // `pos` may lie beyond the line's end, where substr would throw, so the field is then
          // empty and reads as 0. A field that the line's end cuts keeps the characters that are
          // there.
          const std::string_view field =
              pos < line.size() ? line.substr(pos, width) : std::string_view();
          pos += width;
          double value = 0.0;
          if (!read_fortran_field(field, item.decimals, value, scale)) {
            problem = quote_text(field) + " is not a number for its field";
            return false;
          }
          put(next_value++, value);
          break;
        }
        case Item::Kind::skip:
        case Item::Kind::forward:
          pos += static_cast<std::size_t>(item.width);
          break;
        case Item::Kind::back:
          // A move back stops at the first column; without the min the unsigned position would
          // wrap round.
          pos -= std::min(pos, static_cast<std::size_t>(item.width));
          break;
        case Item::Kind::position:
          pos = static_cast<std::size_t>(item.width) - 1;
          break;
        case Item::Kind::scale:
          scale = item.width;
          break;
        case Item::Kind::next_line:
          // With every value read, a trailing slash must not take a line that belongs to whatever
          // follows in the file.
          if (next_value == count || !new_line()) {
            return false;
          }
          break;
        case Item::Kind::group:
          if (!apply(item.group, 0)) {
            return false;
          }
          break;
        }
      }
    }
    return true;
  };
  // True means that the items ran out. With (10F8.2) and 25 values, this pass reads 10 and two
  // more passes read 10 and 5. With exactly 10 values the loop is not entered and no further line
  // is taken.
  if (apply(m_items, 0)) {
    while (next_value < count) {
      const std::size_t before = next_value;
      // A pass without a value, as from the last group of (F8.2,(1X)), would repeat until the
      // lines ran out, so it ends the read. A problem already set, such as the end of the file, is
      // kept.
      if (!new_line() || !apply(m_items, m_reversion) || next_value == before) {
        if (problem.empty() && next_value == before) {
          problem = "the format reads no value after it starts again";
        }
        break;
      }
    }
  }
  return problem;
}

} // namespace tubnet
