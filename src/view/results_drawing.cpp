/*
 * Turns heads and flows into the colours, widths and arrows of a plan. Each scale takes its range
 * from the printed values of one set of results when it is constructed, then sorts single values
 * into a fixed number of steps or classes. The colour and width of a step or class need no range,
 * so those methods are static.
 */
#include "view/results_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "text/shortest_text.h"

namespace tubnet {

HeadScale::HeadScale(const CfpResults& results) {
  bool first = true;
  for (const NodeResult& node : results.nodes) {
    if (!node.head.value) {
      continue; // not printed by the model
    }
    const double head = *node.head.value;
    m_low = first ? head : std::min(m_low, head);
    m_high = first ? head : std::max(m_high, head);
    first = false;
  }
}

int HeadScale::step_of(double head) const {
  // Equal heads, or none printed, leave no range to divide by.
  if (m_high <= m_low) {
    return 0;
  }
  const double share = (head - m_low) / (m_high - m_low);
  // A difference beyond the range of a double is not finite, and converting that to int is
  // undefined.
  if (!std::isfinite(share)) {
    return 0;
  }
  // With heads from 10 to 20, 15 has the share 0.5 and step 16; 20 itself would give 32 and is
  // clamped to 31.
  return std::clamp(static_cast<int>(share * HEAD_COLOUR_STEPS), 0, HEAD_COLOUR_STEPS - 1);
}

std::string HeadScale::colour_of_step(int step) {
  // A step takes the colour of its middle, so step 0 has the share 0.5 / 32.
  return colour_at((step + 0.5) / HEAD_COLOUR_STEPS);
}

std::string HeadScale::colour_at(double share) {
  // Violet, blue, teal, green, yellow: each step lighter, so that the order
  // reads in grey too.
  static constexpr std::array<std::array<double, 3>, 5> STOPS = {
      {{68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}}};
  const double at = std::clamp(share, 0.0, 1.0) * (STOPS.size() - 1);
  // The index stops one short of the last stop, as the blend reads index + 1: share 1 gives index
  // 3 and f = 1, the last stop itself.
  const auto index = std::min(static_cast<std::size_t>(at), STOPS.size() - 2);
  const double f = at - static_cast<double>(index);
  std::string colour = "#";
  static constexpr char HEX[] = "0123456789abcdef";
  for (std::size_t c = 0; c < 3; ++c) {
    const auto value = static_cast<int>(
        std::lround(STOPS[index][c] + (STOPS[index + 1][c] - STOPS[index][c]) * f));
    colour += HEX[value / 16];
    colour += HEX[value % 16];
  }
  return colour;
}

FlowScale::FlowScale(const CfpResults& results) {
  for (const TubeResult& tube : results.tubes) {
    if (tube.flow.value) {
      m_largest = std::max(m_largest, std::fabs(*tube.flow.value));
    }
  }
}

int FlowScale::class_of(double flow) const {
  if (m_largest <= 0.0) {
    return 0;
  }
  // The sign is dropped, so both directions share a class. Half the largest flow gives class 4;
  // the largest would give 8 and is clamped to 7.
  return std::clamp(static_cast<int>(std::fabs(flow) / m_largest * FLOW_WIDTH_CLASSES), 0,
                    FLOW_WIDTH_CLASSES - 1);
}

double FlowScale::width(int width_class, double thinnest) {
  return thinnest * (1.0 + 3.0 * width_class / (FLOW_WIDTH_CLASSES - 1));
}

std::string arrow_path(double x1, double y1, double x2, double y2, double size) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double length = std::hypot(dx, dy);
  if (length <= 0.0) {
    return {};
  }
  // No longer than most of the line, so that it stays on its tube.
  size = std::min(size, 0.8 * length);
  const double ux = dx / length;
  const double uy = dy / length;
  const double mx = (x1 + x2) / 2.0;
  const double my = (y1 + y2) / 2.0;
  // Tip ahead of the middle, the base behind it, half as wide as long.
  const double tip_x = mx + ux * size / 2.0;
  const double tip_y = my + uy * size / 2.0;
  const double base_x = mx - ux * size / 2.0;
  const double base_y = my - uy * size / 2.0;
  const double half = size / 2.0;
  std::string path = "M";
  // (-uy, ux) is square to the line. From (0, 0) to (10, 0) with size 4, the corners are (7, 0),
  // (3, 2) and (3, -2).
  for (const auto& [x, y] :
       {std::pair(tip_x, tip_y), std::pair(base_x - uy * half, base_y + ux * half),
        std::pair(base_x + uy * half, base_y - ux * half)}) {
    if (path.size() > 1) {
      path += 'L';
    }
    path += shortest_text(x);
    path += ' ';
    path += shortest_text(y);
  }
  path += 'z';
  return path;
}

} // namespace tubnet
