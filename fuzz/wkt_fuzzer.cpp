// Reads any bytes as a geometry in well-known text. A read must give lines,
// each of points, or none with a problem that says why, never both.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "traces/wkt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const auto lines =
      tubnet::read_wkt_lines(std::string_view(reinterpret_cast<const char*>(data), size), problem);
  if (lines.empty() == problem.empty() || problem.find('\n') != std::string::npos) {
    std::abort();
  }
  for (const auto& line : lines) {
    if (line.empty()) {
      std::abort();
    }
  }
  return 0;
}
