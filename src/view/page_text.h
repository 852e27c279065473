#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "results/cfp_results.h"
#include "text/message_text.h"

namespace tubnet {

// The texts and small shapes of the page, each written the one way the page
// writes it.

// "1 node", "2 nodes".

// A number of the listing, or what stands for one the model did not print.
std::string listed_text(const ListedNumber& number);

// A number to read at a glance: four significant digits, or all the digits
// before the point of a larger number ("42946", "12.79", "0.01235"), and
// three in powers of ten for the very small or large ("1.23e-05").
std::string readable_number(double value);

// A flow of the listing so, or what stands for one the model did not print.
std::string readable_listed(const ListedNumber& number);

// A text for the page, in XML: the five special characters escaped, and
// control characters and bytes that are no UTF-8 (from a file name or a
// listing) shown as '?', so that the page stays well-formed.
std::string escaped(std::string_view text);

// The step of the numbers along an edge: every cell, or every 2, 5, 10, 20,
// 50, ... cells, the smallest that leaves `needed` pixels between two.
std::int32_t label_step(double cell_pixels, double needed);

// A circle as a part of a path: two half arcs.
std::string circle_path(double cx, double cy, double r);

// A length of 1, 2 or 5 times a power of ten, about `target`.
double nice_length(double target);

} // namespace tubnet
