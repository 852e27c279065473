/*
 * Each function lets std::to_chars write into a stack buffer, independent of the locale, and
 * copies out what was written.
 */
#include "text/shortest_text.h"

#include <charconv>

namespace tubnet {

namespace {

template <typename Real> std::string shortest(Real value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // No terminating zero is written, so result.ptr alone marks the end.
  return std::string(text, result.ptr);
}

} // namespace

std::string shortest_text(float value) {
  return shortest(value);
}

std::string shortest_text(double value) {
  return shortest(value);
}

std::string decimal_text(double value) {
  // Tiny values run longer: 5e-324 takes 326 characters, which still fits.
  char text[512]; // the largest double takes 309 digits before its point
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string significant_text(double value, int digits) {
  char text[32];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
  return std::string(text, result.ptr);
}

} // namespace tubnet
