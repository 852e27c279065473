/*
 * Wraps one text file in a chain of readers, each built on the one before it, so that plain lines,
 * data lines and list-directed values advance the same position.
 */
#include "modflow/model_text_file.h"

#include "text/failure.h"

namespace tubnet {

ModelTextFile::ModelTextFile(const std::string& path)
    : m_name(path), m_source(path), m_lines(m_source, path), m_values(m_lines, true) {}

bool ModelTextFile::next_line(std::string_view& line) {
  return m_lines.next_line(line);
}

bool ModelTextFile::next_data_line(std::string_view& line) {
  while (m_lines.next_line(line)) {
    if (!is_comment_line(line)) {
      return true;
    }
  }
  return false;
}

std::string ModelTextFile::where() const {
  return Failure::where(m_name, line_number());
}

} // namespace tubnet
