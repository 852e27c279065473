#pragma once

#include <cstddef>

namespace tubnet {

// The one input of the program, in the working folder.
inline constexpr const char* INPUT_FILE_NAME = "INPUT.DAT";

// Width of the layer line and of every word the reader keeps: longer texts
// are cut, shorter ones filled with blanks.
inline constexpr std::size_t INPUT_TEXT_WIDTH = 80;

} // namespace tubnet
