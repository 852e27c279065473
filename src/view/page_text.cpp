/*
 * Turns numbers, texts and circles into the strings that the page's markup is built from, and
 * picks round steps and lengths for labels and the scale bar. The functions keep no state and
 * write nothing; callers join the results into elements. Only escaped makes a text fit for XML, so
 * names and messages have to pass through it first.
 */
#include "view/page_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "text/shortest_text.h"
#include "text/utf8.h"

namespace tubnet {

std::string listed_text(const ListedNumber& number) {
  return number.value ? number.text : "not printed by the model";
}

std::string readable_number(double value) {
  const double magnitude = std::abs(value);
  if (magnitude == 0.0) {
    return "0";
  }
  if (magnitude < 1e-3 || magnitude >= 1e7) {
    return significant_text(value, 3);
  }
  // Four significant digits: 12.79 has a floored logarithm of 1 and gets 2 decimals, 0.01235 has
  // -2 and gets 5, and 42946 would get -1 and is held at 0. Zero has returned above, as its
  // logarithm is not finite.
  const int decimals = std::max(0, 3 - static_cast<int>(std::floor(std::log10(magnitude))));
  char text[48];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

std::string readable_listed(const ListedNumber& number) {
  return number.value ? readable_number(*number.value) : listed_text(number);
}

std::string escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      // A UTF-8 sequence is copied whole; anything else becomes '?'.
      if (const std::size_t length = utf8_length_at(text, i); length > 0) {
        out += text.substr(i, length);
        i += length - 1;
      } else {
        out += '?';
      }
      continue;
    }
    const char c = text[i];
    if (byte < 0x20 || byte == 0x7F) {
      out += '?';
      continue;
    }
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
    }
  }
  return out;
}

// Tries 1, 2, 5, 10, 20 and so on: cells of 4 pixels with 13 needed give 5, as 2 cells cover only
// 8. The limit of 1e9 ends the search for tiny cells and keeps the result within 32 bits.
std::int32_t label_step(double cell_pixels, double needed) {
  for (std::int64_t scale = 1;; scale *= 10) {
    for (const std::int64_t step : {1, 2, 5}) {
      if (static_cast<double>(step * scale) * cell_pixels >= needed ||
          step * scale >= 1'000'000'000) {
        return static_cast<std::int32_t>(step * scale);
      }
    }
  }
}

// Goes from the leftmost point to the rightmost and back, because an SVG arc that ends where it
// starts is not drawn.
std::string circle_path(double cx, double cy, double r) {
  const std::string radius = shortest_text(r);
  std::string path = "M";
  path += shortest_text(cx - r);
  path += ' ';
  path += shortest_text(cy);
  for (const double across : {2 * r, -2 * r}) {
    path += 'a';
    path += radius;
    path += ' ';
    path += radius;
    path += " 0 1 0 ";
    path += shortest_text(across);
    path += " 0";
  }
  return path;
}

// Needs a target above 0. For 150 the power is 100, and of 500, 200 and 100 the first that is not
// above the target is 100.
double nice_length(double target) {
  const double power = std::pow(10.0, std::floor(std::log10(target)));
  for (const double step : {5.0, 2.0, 1.0}) {
    if (step * power <= target) {
      return step * power;
    }
  }
  return power;
}

} // namespace tubnet
