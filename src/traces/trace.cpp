#include "traces/trace.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/letter_case.h"
#include "text/quoted_text.h"

namespace tubnet {

std::string Trace::label() const {
  return name.empty() ? where : where + " (" + spelled_out(name) + ")";
}

bool TraceFile::crs_in_degrees() const {
  // Named as "urn:ogc:def:crs:OGC:1.3:CRS84", "urn:ogc:def:crs:EPSG::4326",
  // "EPSG:4326": the last part tells.
  const std::string lowered = lower_case(crs);
  const std::string_view last = std::string_view(lowered).substr(lowered.rfind(':') + 1);
  // WGS 84, ETRS89, NAD83, NAD27, GDA94, GDA2020, RGF93, JGD2000, JGD2011,
  // CGCS2000, SIRGAS 2000, ED50, SAD69, OSGB36, NZGD2000, RD Bessel.
  constexpr std::array<std::string_view, 19> DEGREES = {
      "crs84", "crs83", "crs27", "4326", "4258", "4269", "4267", "4283", "7844", "4171",
      "4612",  "6668",  "4490",  "4674", "4230", "4618", "4277", "4167", "4289"};
  return !lowered.empty() && std::find(DEGREES.begin(), DEGREES.end(), last) != DEGREES.end();
}

std::string TraceFile::crs_note() const {
  return crs.empty() ? std::string() : " (the file's crs: " + crs + ")";
}

} // namespace tubnet
