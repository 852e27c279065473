#pragma once

#include "model/input_inconsistency.h"

namespace tubnet {

inline constexpr const char* ERROR_FILE_NAME = "TUBNET_ERROR.LST";

// Writes the error file for an input inconsistency, replacing any older one
// whole. Throws Failure when the file cannot be written.
void report_fatal_error(const InputInconsistency& inconsistency);

} // namespace tubnet
