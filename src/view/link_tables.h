#pragma once

#include <cstdint>
#include <vector>

#include "model/model_state.h"
#include "results/cfp_results.h"
#include "text/text_file_writer.h"

namespace tubnet {

// The table of the links from node plane `plane` to the plane below it,
// the tubes `links_down`, with their flows, regimes and Reynolds numbers
// when there are `results` (nullptr for none); the first MOST_LINKS_LISTED.
void put_links_table(TextFileWriter& file, const ModelState& model,
                     const std::vector<std::int32_t>& links_down, std::int32_t plane,
                     const CfpResults* results);

} // namespace tubnet
