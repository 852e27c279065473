#pragma once

#include <string>

#include "modflow/model_grid.h"

namespace tubnet {

// Reads the grid of a MODFLOW model from `path`: its name file, which names
// the DIS file on its DIS line, or the DIS file itself. Files named in the
// model (the DIS file, DATA files for EXTERNAL arrays, OPEN/CLOSE files) are
// found as the model finds them when started in the name file's folder; with
// a DIS file alone, OPEN/CLOSE paths start from its folder, and an array from
// a unit of the name file cannot be read. Reads every array form the model's
// own reader takes: CONSTANT, INTERNAL, EXTERNAL and OPEN/CLOSE records and
// the old fixed-column records, free format, Fortran formats and binary
// arrays, multipliers and shifts. Throws Failure naming the file and line for
// anything the model would not read, and for a model with a confining bed.
ModelGrid read_model_grid(const std::string& path);

} // namespace tubnet
