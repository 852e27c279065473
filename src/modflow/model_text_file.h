#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/byte_source.h"
#include "text/free_form_reader.h"
#include "text/line_source.h"

namespace tubnet {

// A text file of a MODFLOW model, read line by line as the model reads it: a
// line that is blank or whose first character other than a blank or tab is
// `#` is a comment, skipped where the model skips comments.
class ModelTextFile {
public:
  // Opens `path`, which messages name as it is given; throws Failure when
  // it cannot be opened.
  explicit ModelTextFile(const std::string& path);

  // The next line that is not a comment; false at the end of the file.
  bool next_data_line(std::string_view& line);
  // The next line, comment or not; false at the end of the file.
  bool next_line(std::string_view& line);

  // The number of the line last handed out, from 1.
  std::int64_t line_number() const { return m_lines.line_number(); }
  const std::string& name() const { return m_name; }
  // The list-directed reads of the file's values, as the model makes them.
  FreeFormReader& values() { return m_values; }
  // See LineSource::set_longest_line.
  void set_longest_line(std::size_t bytes) { m_lines.set_longest_line(bytes); }

  // "m.dis, line 7: " for the line last handed out.
  std::string where() const;

private:
  std::string m_name;
  FileSource m_source;
  LineSource m_lines;
  FreeFormReader m_values;
};

} // namespace tubnet
