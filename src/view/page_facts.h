#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "results/model_units.h"
#include "text/text_file_writer.h"
#include "view/results_drawing.h"
#include "view/view_page.h"

namespace tubnet {

// What the parts of the page draw from: the page's content, and what is
// worked out of it once for all of them.
struct PageFacts {
  PageFacts(TextFileWriter& page_file, const PageContent& content);

  TextFileWriter& file;
  const ModelState& model;
  const PlaneOfNode& plane_of;
  const PlanGeometry* geometry;
  const std::optional<InputInconsistency>& inconsistency;
  const std::vector<Warning>& warnings;
  const CfpResults* results;
  const std::vector<DrawnTrace>* traces;
  const NetworkValues* values;
  const std::vector<bool>* inactive;
  const std::vector<std::string>* line_warnings;
  const std::vector<SeriesFit>* fits;
  // The scales of the results' heads and flows, and their units: "m",
  // "m³/d".
  std::optional<HeadScale> heads;
  std::optional<FlowScale> flows;
  std::string head_unit;
  std::string flow_unit;
  bool titles; // the nodes and tubes get hover texts
  // Per plane: the tubes within it, and the links to the plane below it;
  // empty until sort_tubes(), which a page of plans calls.
  void sort_tubes();
  std::vector<std::vector<std::int32_t>> plane_tubes;
  std::vector<std::vector<std::int32_t>> links_down;
};

} // namespace tubnet
