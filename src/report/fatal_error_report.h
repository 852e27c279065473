#pragma once

#include "model/input_inconsistency.h"
#include "text/text_file_writer.h"

namespace tubnet {

inline constexpr const char* ERROR_FILE_NAME = "TUBNET_ERROR.LST";

// Writes the error file of an input inconsistency into `file`, which the
// program then puts in place.
void write_fatal_error(TextFileWriter& file, const InputInconsistency& inconsistency);

} // namespace tubnet
