#pragma once

#include <string>

#include "results/cfp_results.h"

namespace tubnet {

// The colours of conduit heads: a continuous scale from the lowest head of
// the step (dark violet) over blue and green to the highest (yellow), in
// HEAD_COLOUR_STEPS steps, so that the nodes of one step share a path. Heads
// that the model did not print are left out of the scale.
inline constexpr int HEAD_COLOUR_STEPS = 32;
inline constexpr const char* TURBULENT_COLOUR = "#d6006e";
inline constexpr const char* LAMINAR_COLOUR = "#303030";
// A node whose head the model did not print: its number did not fit.
inline constexpr const char* UNPRINTED_COLOUR = "#bbbbbb";

class HeadScale {
public:
  explicit HeadScale(const CfpResults& results);
  double low() const { return m_low; }
  double high() const { return m_high; }
  int step_of(double head) const;
  // The colour of step `step`, or at `share` (0 to 1) of the scale.
  static std::string colour_of_step(int step);
  static std::string colour_at(double share);

private:
  double m_low = 0.0;
  double m_high = 0.0;
};

// Tube widths that grow with the magnitude of the flow, in FLOW_WIDTH_CLASSES
// classes: the largest flow of the step gets the widest.
inline constexpr int FLOW_WIDTH_CLASSES = 8;

class FlowScale {
public:
  explicit FlowScale(const CfpResults& results);
  double largest() const { return m_largest; }
  int class_of(double flow) const;
  // The width of class `width_class`, from `thinnest` to 4 times it.
  static double width(int width_class, double thinnest);

private:
  double m_largest = 0.0;
};

// A triangle at the middle of the line from (x1, y1) to (x2, y2) pointing to
// its second end, `size` long (at most 0.8 of the line) and as wide, as a
// part of a path.
std::string arrow_path(double x1, double y1, double x2, double y2, double size);

} // namespace tubnet
