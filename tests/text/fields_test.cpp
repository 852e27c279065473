/*
 * Checks the writers of right-aligned number fields in two ways: against tables of fields written
 * out by hand, and against a slow reference on 300,000 pseudo-random values. Two small helpers
 * turn each write into a string, so the tests compare whole fields, blanks and asterisks included.
 * The reference repeats the rules for rounding, sign and overflow in plain steps, so a change to
 * one of those rules has to be made there as well.
 */
#include "text/fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tubnet {
namespace {

// The buffer starts full of '?', so a byte of the field that the writer leaves untouched shows in
// the compared text. The returned pointer must lie exactly width bytes on, also when the field is
// filled with asterisks. A width above MAX_FIELD_WIDTH would run past the buffer.
std::string int_field(std::int64_t value, int width) {
  std::string text(MAX_FIELD_WIDTH, '?');
  EXPECT_EQ(put_int_field(text.data(), value, width), text.data() + width);
  return text.substr(0, static_cast<std::size_t>(width));
}

std::string fixed_field(float value, int width, int decimals) {
  std::string text(MAX_FIELD_WIDTH, '?');
  EXPECT_EQ(put_fixed_field(text.data(), value, width, decimals), text.data() + width);
  return text.substr(0, static_cast<std::size_t>(width));
}

TEST(IntField, RightAlignsAndMarksWhatDoesNotFit) {
  struct Case {
    std::int64_t value;
    int width;
    const char* text;
  };
  // The sign takes a column: -9999 fills five, while -10000 needs six and becomes asterisks. The
  // smallest int64 is there because its magnitude does not fit an int64, so plain negation would
  // overflow.
  const Case cases[] = {
      {0, 5, "    0"},
      {2, 5, "    2"},
      {17, 5, "   17"},
      {-3, 5, "   -3"},
      {99999, 5, "99999"},
      {100000, 5, "*****"},
      {-9999, 5, "-9999"},
      {-10000, 5, "*****"},
      {999, 4, " 999"},
      {1000, 4, "1000"},
      {10000, 4, "****"},
      {-999, 4, "-999"},
      {5000, 7, "   5000"},
      {123456, 7, " 123456"},
      {-123456789012345, 16, "-123456789012345"},
      {-1234567890123456, 16, "****************"},
      {std::numeric_limits<std::int64_t>::min(), 5, "*****"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(int_field(c.value, c.width), c.text) << c.value << " in int(" << c.width << ")";
  }
}

TEST(FixedField, RoundsTheStoredValueAndRightAligns) {
  struct Case {
    float value;
    int width;
    int decimals;
    const char* text;
  };
  // The point is written even without decimals, so 999999. fills seven columns and 1000000. does
  // not fit. The sign follows the stored value, not the rounded one: -0.001 gives -0.00, while
  // -0.0 is not below zero and gets no sign.
  const Case cases[] = {
      {3.0f, 7, 0, "     3."},
      {7.0f, 7, 0, "     7."},
      {5000.0f, 7, 0, "  5000."},
      {0.0f, 7, 0, "     0."},
      {0.4f, 7, 0, "     0."},
      {0.5f, 7, 0, "     1."},
      {999999.0f, 7, 0, "999999."},
      {1000000.0f, 7, 0, "*******"},
      {0.5f, 8, 2, "    0.50"},
      {-0.5f, 8, 2, "   -0.50"},
      {0.5f, 3, 2, ".50"},
      {0.5f, 4, 2, "0.50"},
      {-0.5f, 4, 2, "-.50"},
      {-0.5f, 3, 2, "***"},
      {75.5f, 8, 2, "   75.50"},
      {80.25f, 10, 2, "     80.25"},
      {-999.0f, 8, 2, " -999.00"},
      {100.0f, 7, 2, " 100.00"},
      {-999.0f, 7, 2, "-999.00"},
      {9999.99f, 7, 2, "9999.99"},
      {9999.995f, 7, 2, "*******"}, // stored as 9999.9951..., carries to 10000.00
      {0.125f, 8, 2, "    0.13"},   // an exact half rounds away from zero
      {-0.125f, 8, 2, "   -0.13"},
      {0.115f, 8, 2, "    0.12"}, // stored as 0.11500000208...
      {1.005f, 8, 2, "    1.00"}, // stored as 1.00499999523...
      {-0.001f, 8, 2, "   -0.00"},
      {-0.0f, 8, 2, "    0.00"},
      {12345.678f, 8, 2, "12345.68"},
      {123456.78f, 8, 2, "********"},
      {1e20f, 10, 2, "**********"},
      {1e16f, 16, 0, "****************"},
      {1e15f, 16, 0, "999999986991104."}, // the float nearest 1e15
      {-1e15f, 16, 0, "****************"},
      {-0.5f, 16, 2, "           -0.50"},
      {std::numeric_limits<float>::max(), 8, 2, "********"},
      {std::numeric_limits<float>::denorm_min(), 8, 2, "    0.00"},
      {std::numeric_limits<float>::infinity(), 8, 2, "********"},
      {std::numeric_limits<float>::quiet_NaN(), 8, 2, "********"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed_field(c.value, c.width, c.decimals), c.text)
        << c.value << " in fixed(" << c.width << "," << c.decimals << ")";
  }
}

// fixed(w,d) the slow, plain way: a float times 10^d is exact as a double,
// std::round rounds half away from zero, and std::to_string gives the digits.
std::string reference_fixed_field(float value, int width, int decimals) {
  const std::string asterisks(static_cast<std::size_t>(width), '*');
  if (!std::isfinite(value)) {
    return asterisks;
  }
  const double scaled =
      std::round(std::fabs(static_cast<double>(value)) * std::pow(10.0, decimals));
  // Keeps the cast below within the range of uint64, which ends near 1.8e19; beyond it the
  // conversion is undefined. A scaled value of 1e17 already has 18 digits and needs 19 columns
  // with its point.
  if (scaled >= 1e17) {
    return asterisks;
  }
  std::string digits = std::to_string(static_cast<std::uint64_t>(scaled));
  const auto point = static_cast<std::size_t>(decimals);
  // Leaves at least one digit before the point: 0.05 with two decimals scales to 5, and two zeros
  // in front make 005, which splits into 0 and 05.
  if (digits.size() <= point) {
    digits = std::string(point + 1 - digits.size(), '0') + digits;
  }
  std::string whole = digits.substr(0, digits.size() - point);
  const std::string sign = value < 0.0f ? "-" : "";
  std::string text = sign + whole + "." + digits.substr(digits.size() - point);
  // Without decimals the zero has to stay, since dropping it would leave a bare point; a 0. in a
  // field one column wide therefore ends as an asterisk.
  if (static_cast<int>(text.size()) > width && decimals > 0 && whole == "0") {
    text = sign + "." + digits.substr(digits.size() - point); // the 0 before the point goes first
  }
  if (static_cast<int>(text.size()) > width) {
    return asterisks;
  }
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

TEST(FixedField, AgreesWithPlainRoundingOnManyValues) {
  std::mt19937 random(17);
  for (int trial = 0; trial < 300'000; ++trial) {
    // Grid-like values of every size, and any bit pattern now and then.
    float value = 0.0f;
    if (trial % 10 == 0) {
      value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    } else {
      // Magnitudes run from 10^-4 to 10^7, so both fields that fit and fields that overflow occur.
      const double magnitude = std::pow(10.0, static_cast<int>(random() % 12) - 4);
      value =
          static_cast<float>(std::uniform_real_distribution<double>(-1.0, 1.0)(random) * magnitude);
      if (trial % 3 == 0) {
        value = std::round(value * 100.0f) / 100.0f; // two decimals, as files hold them
      }
    }
    const int decimals = random() % 2 == 0 ? 0 : MAX_FIELD_DECIMALS;
    const int width = 1 + static_cast<int>(random() % MAX_FIELD_WIDTH);
    ASSERT_EQ(fixed_field(value, width, decimals), reference_fixed_field(value, width, decimals))
        << value << " in fixed(" << width << "," << decimals << ")";
  }
}

} // namespace
} // namespace tubnet
