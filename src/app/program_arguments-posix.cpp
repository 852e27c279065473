/*
 * Copies argv without its first entry, so argc must be at least 1.
 */
#include "app/program_arguments.h"

namespace tubnet {

std::vector<std::string> program_arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace tubnet
