/*
 * Turns the properties read beside a line's geometry into a checked Trace. finish_trace puts name,
 * group and plane on the trace, has check_conduit_values store and test the CFP values, then
 * settles whether heights come from the vertices, a layer or a depth. The first problem found ends
 * the work with a Failure, so a trace is complete only when finish_trace returns. The vertices and
 * the values given vertex by vertex must be on the trace beforehand, for they are checked there
 * and not copied from the properties.
 */
#include "traces/trace_properties.h"

#include <algorithm>
#include <cmath>

#include "text/failure.h"
#include "text/message_text.h"
#include "text/number_text.h"
#include "text/shortest_text.h"

namespace tubnet {

// Tries the text as an integer first, then as a real without a fraction: "2.0" gives 2, while
// "2.5" gives nothing.
std::optional<std::int32_t> whole_number_in(std::string_view text) {
  std::int32_t number = 0;
  if (parse_integer(text, number) == NumberStatus::ok) {
    return number;
  }
  double real = 0.0;
  // The range is tested before the cast, because converting a real beyond int32 is undefined:
  // "3e9" is whole but gives nothing. NaN fails the comparison with its floor, and an infinity
  // fails the range.
  if (parse_real(text, real) && real == std::floor(real) && real >= INT32_MIN &&
      real <= INT32_MAX) {
    return static_cast<std::int32_t>(real);
  }
  return std::nullopt;
}

namespace {

// The values of CFP of a line, and those given vertex by vertex.
template <typename Fail>
void check_conduit_values(Trace& trace, const ConduitValues& values, const Fail& fail) {
  trace.values = values;
  for (std::size_t k = 0; k < CONDUIT_VALUE_KINDS; ++k) {
    if (values.given[k]) {
      if (const std::string problem =
              conduit_value_problem(static_cast<ConduitValue>(k), *values.given[k]);
          !problem.empty()) {
        fail(problem);
      }
    }
  }
  const std::optional<double> lower = values[ConduitValue::reynolds_lower];
  const std::optional<double> upper = values[ConduitValue::reynolds_upper];
  // Tested only when the line gives both bounds. Equal bounds are refused too: 2000 and 2000 leave
  // no range between them.
  if (lower && upper && *lower >= *upper) {
    fail("the reynolds_lower " + shortest_text(*lower) + " is not below the reynolds_upper " +
         shortest_text(*upper));
  }
  for (const ConduitValue kind : {ConduitValue::diameter, ConduitValue::roughness}) {
    const std::vector<double>& each =
        kind == ConduitValue::diameter ? trace.vertex_diameters : trace.vertex_roughnesses;
    for (std::size_t i = 0; i < each.size(); ++i) {
      if (const std::string problem = conduit_value_problem(kind, each[i]); !problem.empty()) {
        fail("vertex " + std::to_string(i + 1) + ": " + problem);
      }
    }
    // Between a length and a share of the diameter lies no roughness.
    if (kind == ConduitValue::roughness && !each.empty() &&
        std::any_of(each.begin(), each.end(), [](double r) { return r < 0.0; }) &&
        std::any_of(each.begin(), each.end(), [](double r) { return r > 0.0; })) {
      // Roughnesses of 0.1 and -0.05 on one line end here. A zero counts on neither side of this
      // test.
      fail("the roughness is a length at some vertices and a share of the diameter (below 0) at "
           "others; give it one way along the line");
    }
  }
}

} // namespace

void finish_trace(const std::string& file, Trace& trace, const TraceProperties& properties,
                  std::vector<std::string>& warnings) {
  // The name goes on before anything can fail, since label() reads it for the messages below.
  trace.name = properties.name;
  trace.group = properties.group;
  const auto fail = [&](const std::string& problem) {
    throw Failure(file + ": " + trace.label() + ": " + problem);
  };
  // A file without a plane field gives plane 1 silently; only a field present but empty adds the
  // warning.
  trace.plane = properties.plane.value_or(1);
  if (properties.plane_missing) {
    warnings.push_back(warning_of_file(file) + trace.label() +
                       ": the line's plane is empty; it is put in plane 1");
  }
  if (trace.plane < 1) {
    fail("plane " + std::to_string(trace.plane) + "; node planes count from 1");
  }
  if (trace.vertices.size() < 2) {
    fail("a line needs two vertices at least, it has " + std::to_string(trace.vertices.size()));
  }
  check_conduit_values(trace, properties.values, fail);
  auto with_z = std::count_if(trace.vertices.begin(), trace.vertices.end(),
                              [](const TraceVertex& vertex) { return vertex.z.has_value(); });
  // Past this check either every vertex has an elevation or none has, which is what lets the test
  // for a flat line read each z without asking first.
  if (with_z > 0 && static_cast<std::size_t>(with_z) < trace.vertices.size()) {
    fail("some vertices have an elevation and some do not");
  }
  // A GIS program gives the lines of a layer of elevations that were drawn
  // flat a z of 0 at every vertex: a line so, given a layer or a depth,
  // takes that.
  const bool flat_zero =
      with_z > 0 && std::all_of(trace.vertices.begin(), trace.vertices.end(),
                                [](const TraceVertex& vertex) { return *vertex.z == 0.0; });
  // Without a layer or depth, zeros stay as real elevations. With one, a single vertex other than
  // 0 keeps the elevations of the whole line.
  if (flat_zero && (properties.layer || properties.depth)) {
    for (TraceVertex& vertex : trace.vertices) {
      vertex.z.reset();
    }
    warnings.push_back(warning_of_file(file) + trace.label() + ": every vertex has the elevation " +
                       "0, and the line a " + (properties.layer ? "layer" : "depth") +
                       ": it is placed by its " + (properties.layer ? "layer" : "depth") +
                       ", as a line drawn without elevations");
    // The count must follow the cleared elevations, or the branch below would still choose them.
    with_z = 0;
  }
  // Order decides between competing heights: elevations win over a layer, and a layer over a
  // depth. A layer or depth that loses is not checked.
  if (with_z > 0) {
    trace.height = TraceHeight{};
  } else if (properties.layer) {
    if (*properties.layer < 1) {
      fail("layer " + std::to_string(*properties.layer) + "; layers count from 1");
    }
    trace.height = TraceHeight{TraceHeight::Kind::layer, *properties.layer, 0.0};
  } else if (properties.depth) {
    // A depth of 0 passes and means the top surface itself.
    if (*properties.depth < 0.0) {
      fail("depth " + shortest_text(*properties.depth) + "; a depth below the top is 0 or more");
    }
    trace.height = TraceHeight{TraceHeight::Kind::depth, 0, *properties.depth};
  } else {
    fail("the line has no elevations: give its vertices a third value, or the line a layer or "
         "a depth");
  }
}

} // namespace tubnet
