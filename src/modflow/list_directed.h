#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "modflow/model_grid.h"
#include "text/free_form_reader.h"

namespace tubnet {

// One list-directed read of the model, started on `reader` (see
// FreeFormReader: values separated by blanks, tabs, a comma or the end of a
// line, over as many lines as they need; `r*v` is r copies of v; a null
// value, `r*` or a slash leaves its targets as they were; the rest of the
// last line is not read). The model's reals are taken as parse_real takes
// them with exponents of a sign alone. Returns an empty text, or the
// problem, e.g. "\"12a\" is not a number".

// Reads `count` reals into the cells from `first` of `array`.
std::string read_real_list(FreeFormReader& reader, std::size_t count, ModelArray& array,
                           std::size_t first);

// Reads `count` integers, as for LAYCBD, handing each to `take(index, value)`
// once, with the number of copies that follow it.
std::string read_integer_list(
    FreeFormReader& reader, std::size_t count,
    const std::function<void(std::size_t index, std::size_t copies, std::int32_t value)>& take);

} // namespace tubnet
