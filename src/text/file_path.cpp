#include "text/file_path.h"

namespace tubnet {

std::filesystem::path path_of(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string name_of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

} // namespace tubnet
