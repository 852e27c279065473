#include "text/file_path.h"

namespace tubnet {

// File names are bytes here, and UTF-8 ones stay as they are.
std::filesystem::path path_of(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::FILE* open_file(const std::string& name, const char* mode) {
  return std::fopen(name.c_str(), mode);
}

} // namespace tubnet
