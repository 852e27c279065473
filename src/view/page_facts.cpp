/*
 * Binds the parts of the page to the content they draw from, works out the head and flow scales
 * with their unit symbols when there are results, and files the tubes by node plane when asked.
 */
#include "view/page_facts.h"

#include <algorithm>

namespace tubnet {

PageFacts::PageFacts(TextFileWriter& page_file, const PageContent& content)
    : file(page_file), model(content.model), plane_of(content.plane_of), geometry(content.geometry),
      inconsistency(content.inconsistency), warnings(content.warnings), results(content.results),
      traces(content.traces), values(content.values), inactive(content.inactive),
      line_warnings(content.line_warnings), fits(content.fits),
      titles(content.model.node_count <= MOST_NODES_WITH_TITLES) {
  // Without results both scales stay unset and both unit texts empty, so readers check `results`
  // first.
  if (results != nullptr) {
    heads.emplace(*results);
    flows.emplace(*results);
    head_unit = length_symbol(results->length_unit);
    flow_unit = flow_symbol(results->length_unit, results->time_unit);
  }
}

void PageFacts::sort_tubes() {
  // Planes count from 1, so slot 0 is spare.
  const auto planes = static_cast<std::size_t>(std::max(model.plane_count, 0)) + 1;
  plane_tubes.assign(planes, {});
  links_down.assign(planes, {});
  for (std::int32_t t = 1; t <= model.tube_count; ++t) {
    const TubeRow& tube = model.tube_table[static_cast<std::size_t>(t)];
    const std::int32_t begin = plane_of(tube[1]);
    const std::int32_t end = plane_of(tube[2]);
    if (begin == end) {
      plane_tubes[static_cast<std::size_t>(begin)].push_back(t);
    } else if (end == begin + 1) {
      // A tube from plane 2 to plane 3 is filed under 2.
      links_down[static_cast<std::size_t>(begin)].push_back(t);
    }
  }
}

} // namespace tubnet
