/*
 * Gives a path's UTF-8 text as plain chars, byte for byte.
 */
#include "text/file_path.h"

namespace tubnet {

std::string name_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

} // namespace tubnet
