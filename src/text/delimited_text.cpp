/*
 * Splits lines of delimited text into fields and works out from the header which separator the
 * text uses and which column holds which name. The header reader skips leading comment lines,
 * picks the separator by trial splits, then splits once more to map columns to names and back. It
 * consumes the source through the header, so the rows come next from the same source.
 */
#include "text/delimited_text.h"

#include <algorithm>

#include "text/failure.h"
#include "text/letter_case.h"
#include "text/quoted_text.h"
#include "text/words.h"

namespace tubnet {

// There is one field more than there are separators outside quotes, so an empty line gives one
// empty field. A quote left open runs to the end of the line.
std::vector<std::string> split_delimited(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && trimmed(fields.back()).empty()) {
      // A quote opens a field only when nothing but blanks precedes it, and these are dropped; in
      // 5" the quote is plain text.
      fields.back().clear();
      quoted = true;
    } else if (c == separator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  for (std::string& field : fields) {
    field = std::string(trimmed(field));
  }
  return fields;
}

char separator_of_header(std::string_view header, std::span<const char* const> names) {
  const auto names_read = [&](char separator) {
    const std::vector<std::string> fields = split_delimited(header, separator);
    return std::count_if(fields.begin(), fields.end(), [&](const std::string& field) {
      const std::string lower = lower_case(field);
      return std::find(names.begin(), names.end(), lower) != names.end();
    });
  };
  char chosen = ',';
  for (const char separator : {'\t', ';'}) {
    if (split_delimited(header, separator).size() > 1) {
      chosen = separator;
      break;
    }
  }
  // Only a strictly higher count displaces the first choice. For "x,y" and a trailing tab, tab
  // reads none of x and y, comma reads both and wins.
  auto most = names_read(chosen);
  for (const char separator : {'\t', ';', ','}) {
    if (const auto read = names_read(separator); read > most) {
      chosen = separator;
      most = read;
    }
  }
  return chosen;
}

std::string with_decimal_point(std::string text, char separator) {
  if (separator != ',') {
    std::replace(text.begin(), text.end(), ',', '.');
  }
  return text;
}

DelimitedHeader read_delimited_header(std::string_view line, std::span<const char* const> names) {
  DelimitedHeader header;
  header.separator = separator_of_header(line, names);
  header.columns = split_delimited(line, header.separator);
  header.positions.resize(names.size());
  header.kinds.resize(header.columns.size());
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    const std::string name = lower_case(header.columns[i]);
    for (std::size_t kind = 0; kind < names.size(); ++kind) {
      if (name != names[kind]) {
        continue;
      }
      // The first repeated column is the one reported, though the position moves on to the last.
      if (header.positions[kind] && header.named_twice.empty()) {
        header.named_twice = header.columns[i];
      }
      header.positions[kind] = i;
      header.kinds[i] = kind;
    }
  }
  return header;
}

std::optional<DelimitedHeader> read_header_line(LineSource& lines, const std::string& file,
                                                std::span<const char* const> names) {
  std::string_view line;
  while (lines.next_line(line) && is_comment_line(line)) {
  }
  // The loop also stops when the lines run out, so this test tells that case from a header found.
  if (is_comment_line(line)) {
    return std::nullopt;
  }
  DelimitedHeader header = read_delimited_header(line, names);
  if (!header.named_twice.empty()) {
    throw Failure(file, lines.line_number(),
                  "the header names the column " + quote_text(header.named_twice) + " twice");
  }
  return header;
}

} // namespace tubnet
