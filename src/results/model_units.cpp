/*
 * Turns the unit names of a listing into short text for people. A name is matched exactly, in
 * capitals, against a small table; one without an entry comes back in small letters, and an empty
 * one as a fixed phrase.
 */
#include "results/model_units.h"

#include <initializer_list>
#include <utility>

namespace tubnet {

namespace {

std::string small_letters(std::string text) {
  for (char& c : text) {
    // Changes A to Z alone, whatever the locale; other bytes pass as they are.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

std::string symbol_of(const std::string& unit,
                      std::initializer_list<std::pair<const char*, const char*>> symbols) {
  if (unit.empty()) {
    return "model units";
  }
  for (const auto& [name, symbol] : symbols) {
    if (unit == name) {
      return symbol;
    }
  }
  return small_letters(unit);
}

} // namespace

std::string length_symbol(const std::string& length_unit) {
  return symbol_of(length_unit, {{"METERS", "m"}, {"FEET", "ft"}, {"CENTIMETERS", "cm"}});
}

std::string time_symbol(const std::string& time_unit) {
  return symbol_of(
      time_unit,
      {{"SECONDS", "s"}, {"MINUTES", "min"}, {"HOURS", "h"}, {"DAYS", "d"}, {"YEARS", "yr"}});
}

std::string flow_symbol(const std::string& length_unit, const std::string& time_unit, bool ascii) {
  // Tested before the parts are joined: with no length unit and DAYS the text would otherwise read
  // "model units³/d".
  if (length_unit.empty() || time_unit.empty()) {
    return "model units";
  }
  return length_symbol(length_unit) + (ascii ? "3/" : "³/") + time_symbol(time_unit);
}

std::string time_name(const std::string& time_unit) {
  return time_unit.empty() ? std::string("model time units") : small_letters(time_unit);
}

} // namespace tubnet
