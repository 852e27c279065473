/*
 * Checks the readers of integers and reals in three ways: tables of texts with the result each
 * must give, random decimals compared with std::from_chars, and one loop through ten million digit
 * values for each inverse power of ten. The type of the output argument picks the overload:
 * parse_real gives a NumberStatus for a float but a yes or no for a double. The random tests use
 * fixed seeds, so a failing text comes back on the next run. Floats are mostly compared by their
 * bits, which also tells -0 from 0.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace tubnet {
namespace {

TEST(ParseInteger, TakesSignAndDigitsOnly) {
  struct Case {
    const char* text;
    NumberStatus status;
    std::int32_t value;
  };
  // Both ends of the 32-bit range are taken and the first value past each is refused. The length
  // alone decides nothing: 22 characters of mostly zeros still give 12. The form is judged before
  // the size, so a run of nines too large for the type is out_of_range, but the same run with an x
  // after it is not_a_number.
  const Case cases[] = {
      {"0", NumberStatus::ok, 0},
      {"42", NumberStatus::ok, 42},
      {"+7", NumberStatus::ok, 7},
      {"-3", NumberStatus::ok, -3},
      {"0000000000000000000012", NumberStatus::ok, 12},
      {"2147483647", NumberStatus::ok, 2147483647},
      {"-2147483648", NumberStatus::ok, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", NumberStatus::out_of_range, 0},
      {"-2147483649", NumberStatus::out_of_range, 0},
      {"99999999999999999999999", NumberStatus::out_of_range, 0},
      {"99999999999999999999999x", NumberStatus::not_a_number, 0},
      {"", NumberStatus::not_a_number, 0},
      {"-", NumberStatus::not_a_number, 0},
      {"+-3", NumberStatus::not_a_number, 0},
      {"3.0", NumberStatus::not_a_number, 0},
      {"3.", NumberStatus::not_a_number, 0},
      {"1e3", NumberStatus::not_a_number, 0},
      {"80C", NumberStatus::not_a_number, 0},
      {"0x10", NumberStatus::not_a_number, 0},
      {" 3", NumberStatus::not_a_number, 0},
      {"3 ", NumberStatus::not_a_number, 0},
  };
  for (const Case& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(parse_integer(c.text, value), c.status) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(ParseReal, TakesDecimalAndExponentForms) {
  struct Case {
    const char* text;
    float value;
  };
  // An exponent may be marked by E or D in either case, and a point needs digits on one side only.
  // A value too small for a float is no error: 1e-40 gives a subnormal and 1e-60 gives 0 with
  // status ok, while too large a value is refused in the test of rejected texts.
  const Case cases[] = {
      {"-999", -999.0f},
      {"-999.0", -999.0f},
      {"-9.99E2", -999.0f},
      {"-9.99e2", -999.0f},
      {"-9.99D2", -999.0f},
      {"-9.99d+2", -999.0f},
      {"-999.5", -999.5f},
      {"80", 80.0f},
      {"+80.25", 80.25f},
      {"5.", 5.0f},
      {".5", 0.5f},
      {"-.5", -0.5f},
      {"1E-2", 0.01f},
      {"1.0e+3", 1000.0f},
      {"0.1", 0.1f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      {"1e-40", 1e-40f},
      {"1e-60", 0.0f},
      {"000000000000000000000000000000000000000000001.5", 1.5f},
  };
  for (const Case& c : cases) {
    // The start value 123 is the result of no case, so a reader that reports ok without storing
    // anything fails the comparison below.
    float value = 123.0f;
    ASSERT_EQ(parse_real(c.text, value), NumberStatus::ok) << c.text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(c.value))
        << c.text << " gave " << value;
  }
}

TEST(ParseReal, RoundsStraightToTheNearestFloat) {
  // 16777217 lies halfway between two floats; a detour through double would
  // not matter here, but 1.00000005960464477539062500001 lies just above the
  // halfway point of 1 and the next float and must round up.
  float value = 0.0f;
  // The halfway point is 1 + 2^-24, and this text exceeds it by only 1e-29. A double near 1 cannot
  // hold so small an excess: it would land on the halfway point itself, and the second rounding,
  // to even, would then give 1 instead of the next float.
  ASSERT_EQ(parse_real("1.00000005960464477539062500001", value), NumberStatus::ok);
  EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
  // Floats at 2^24 are 2 apart, so 16777217 is a tie between 16777216 and 16777218, and ties go to
  // the neighbour with the even mantissa.
  ASSERT_EQ(parse_real("16777217", value), NumberStatus::ok);
  EXPECT_EQ(value, 16777216.0f);
}

TEST(ParseReal, RejectsEverythingElse) {
  struct Case {
    const char* text;
    NumberStatus status;
  };
  // The largest float is about 3.4028e38, so 3.5e38 is just out of range. The last case has an
  // exponent that does not fit 32 bits itself and must still count as too large, not wrap round to
  // a small one. A sign alone does not start an exponent here: 1+5 is refused.
  const Case cases[] = {
      {"", NumberStatus::not_a_number},
      {"C", NumberStatus::not_a_number},
      {"80C", NumberStatus::not_a_number},
      {"C80", NumberStatus::not_a_number},
      {"-", NumberStatus::not_a_number},
      {"+", NumberStatus::not_a_number},
      {".", NumberStatus::not_a_number},
      {"-.", NumberStatus::not_a_number},
      {"1e", NumberStatus::not_a_number},
      {"1e+", NumberStatus::not_a_number},
      {"e5", NumberStatus::not_a_number},
      {"1.2.3", NumberStatus::not_a_number},
      {"1,5", NumberStatus::not_a_number},
      {"NaN", NumberStatus::not_a_number},
      {"nan", NumberStatus::not_a_number},
      {"Inf", NumberStatus::not_a_number},
      {"-infinity", NumberStatus::not_a_number},
      {"0x1p3", NumberStatus::not_a_number},
      {"1+5", NumberStatus::not_a_number},
      {"1q5", NumberStatus::not_a_number},
      {"--1", NumberStatus::not_a_number},
      {"1 ", NumberStatus::not_a_number},
      {"3.5e38", NumberStatus::out_of_range},
      {"-1e39", NumberStatus::out_of_range},
      {"1e999999999999", NumberStatus::out_of_range},
  };
  for (const Case& c : cases) {
    float value = 123.0f;
    EXPECT_EQ(parse_real(c.text, value), c.status) << c.text;
    // A refused text leaves the caller's variable as it was, for both kinds of failure.
    EXPECT_EQ(value, 123.0f) << c.text;
  }
}

} // namespace
} // namespace tubnet

namespace tubnet {
namespace {

TEST(ParseReal, AgreesWithCorrectRoundingOnManyDecimals) {
  // Short decimals take a quick path; it must give what a correctly rounding
  // conversion gives, for every form a grid may hold.
  std::mt19937_64 random(11);
  for (int trial = 0; trial < 200'000; ++trial) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int whole_digits = static_cast<int>(random() % 9);
    for (int i = 0; i < whole_digits; ++i) {
      text += static_cast<char>('0' + random() % 10);
    }
    const int decimals = static_cast<int>(random() % 8);
    // A text without whole digits gets a point and at least one decimal, since a bare sign or
    // point would be no number and the status below must be ok.
    if (decimals > 0 || whole_digits == 0) {
      text += '.';
      for (int i = 0; i < std::max(decimals, whole_digits == 0 ? 1 : 0); ++i) {
        text += static_cast<char>('0' + random() % 10);
      }
    }
    if (random() % 5 == 0) {
      text += 'E';
      // Exponents run from -12 to 12. With at most eight whole digits and seven decimals, values
      // other than zero lie between 1e-19 and 1e20, well inside the float range, so neither reader
      // may report a range error.
      text += std::to_string(static_cast<int>(random() % 25) - 12);
    }
    float fast = 0.0f;
    ASSERT_EQ(parse_real(text, fast), NumberStatus::ok) << text;
    float reference = 0.0f;
    const std::string plain = text;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), reference);
    ASSERT_EQ(result.ec, std::errc()) << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(reference)) << text;
  }
}

TEST(ParseDouble, TakesAWholeFiniteRealOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // This reader is stricter than parse_real: a leading plus and a D exponent are refused, though
  // 3. and .5 are taken. Overflow, nan and inf fail too, so a success means a finite number.
  const Case cases[] = {
      {"12.5", true, 12.5},
      {"-0.25", true, -0.25},
      {"4e-3", true, 4e-3},
      {"1E5", true, 1e5},
      {"3.", true, 3.0},
      {".5", true, 0.5},
      {"652478.125", true, 652478.125},
      {"", false, 0.0},
      {"+1", false, 0.0},
      {"1,5", false, 0.0},
      {"1.5 ", false, 0.0},
      {"1d3", false, 0.0},
      {"1e999", false, 0.0},
      {"nan", false, 0.0},
      {"inf", false, 0.0},
  };
  for (const Case& c : cases) {
    double value = 0.0;
    EXPECT_EQ(parse_double(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(ReadShortDecimal, MultiplyingByTheInverseRoundsAsDividing) {
  // Every digits and decimals that an eight-byte decimal can have: the
  // quicker multiplication must give the correctly rounded float.
  for (int decimals = 0; decimals < static_cast<int>(std::size(INVERSE_POWERS_OF_TEN));
       ++decimals) {
    std::uint32_t differing = 0;
    for (std::uint32_t digits = 0; digits < 10'000'000; ++digits) {
      // Digits below 10,000,000 are also below 2^24 = 16,777,216, so their conversion to float is
      // exact and adds no rounding before the division. The product starts from an inverse that
      // binary cannot hold exactly, such as 0.1, and is rounded again when narrowed to float,
      // hence the full count.
      const float divided = static_cast<float>(digits) / EXACT_POWERS_OF_TEN[decimals];
      const auto multiplied =
          static_cast<float>(static_cast<double>(digits) * INVERSE_POWERS_OF_TEN[decimals]);
      // Differences are counted and checked once for each power, which keeps ten million
      // assertions out of the inner loop.
      differing += divided != multiplied ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << "10^-" << decimals;
  }
}

TEST(ReadShortDecimal, StopsAtTheWordEndWhateverBytesFollow) {
  // With eight bytes or more ahead the digits are taken from one load; the
  // bytes after the word (digits and points too) must not change the value
  // or the end found, and the result must be what the text alone gives.
  std::mt19937_64 random(5);
  // None of these bytes can extend a decimal that already has digits. E and - are among them
  // because read_short_decimal must stop before an exponent or sign and leave it to its caller.
  const std::string after_word = " ,\t/*'E-";
  const std::string noise = "0123456789.-E ";
  for (int trial = 0; trial < 200'000; ++trial) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int whole_digits = static_cast<int>(random() % 9);
    for (int i = 0; i < whole_digits; ++i) {
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 != 0) {
      text += '.';
      for (int i = static_cast<int>(random() % 8); i > 0; --i) {
        text += static_cast<char>('0' + random() % 10);
      }
    }
    float alone = 0.0f;
    const char* const alone_end = read_short_decimal(text.data(), text.data() + text.size(), alone);
    const char next = after_word[random() % after_word.size()];
    std::string line = text + next;
    // Between 0 and 11 more bytes put the end of the line both nearer and farther than eight bytes
    // from the word, so both ways of loading the digits are met.
    for (int i = static_cast<int>(random() % 12); i > 0; --i) {
      line += noise[random() % noise.size()];
    }
    float followed = 0.0f;
    const char* const followed_end =
        read_short_decimal(line.data(), line.data() + line.size(), followed);
    // A null end means that no decimal was found, as for an empty text, a sign or a lone point. An
    // empty text followed by - and then 5 from the noise is a proper -5, so null is demanded only
    // where the next byte ends the word.
    if (alone_end == nullptr) {
      // Without digits the text is no word of its own: the next byte may
      // continue it ("-" and ".5").
      if (ends_word(next)) {
        ASSERT_EQ(followed_end, nullptr) << line;
      }
      continue;
    }
    ASSERT_EQ(alone_end, text.data() + text.size()) << text;
    ASSERT_EQ(followed_end, line.data() + text.size()) << line;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(followed), std::bit_cast<std::uint32_t>(alone)) << line;
    float reference = 0.0f;
    // The two readings could share one mistake, so the standard conversion of the bare text
    // settles the value.
    ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), reference).ec, std::errc())
        << text;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(followed), std::bit_cast<std::uint32_t>(reference))
        << text;
  }
}

} // namespace
} // namespace tubnet

namespace tubnet {
namespace {

// The model's reals to full precision: the forms its files hold, each the
// nearest double, and a sign alone as an exponent only where asked for.
TEST(ParseRealDouble, ReadsTheFormsOfAModelsFiles) {
  // An empty value marks a text that must be refused. The flag alone decides on 1.5+3: it is 1500
  // with the flag and refused without it.
  const struct {
    const char* text;
    bool sign_exponent;
    std::optional<double> value;
  } cases[] = {
      {"120", false, 120.0},
      {"122.", false, 122.0},
      {"+124.5", false, 124.5},
      {"-0.1", false, -0.1},
      {".5", false, 0.5},
      {"1.18e2", false, 118.0},
      {"1.27D2", false, 127.0},
      {"6.0d-1", false, 0.6},
      {"1.5+3", true, 1500.0},
      {"1.5-3", true, 0.0015},
      {"1.5+3", false, std::nullopt},
      {"12345678901234567", false, 12345678901234567.0},
      {"0.1234567890123456789", false, 0.1234567890123456789},
      {"1e", false, std::nullopt},
      {"e5", false, std::nullopt},
      {".", false, std::nullopt},
      {"1e999", false, std::nullopt},
      {"12a", false, std::nullopt},
      {"", false, std::nullopt},
      // Long digit runs and exponents are read whole, however long.
      {"0e1234567", false, 0.0},
      {"1e1234567", false, std::nullopt},
      {"5.e0000000000002", false, 500.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double value = -7.0;
    const bool read = parse_real(c.text, value, c.sign_exponent);
    EXPECT_EQ(read, c.value.has_value());
    if (c.value) {
      EXPECT_EQ(value, *c.value);
    }
  }
}

TEST(ParseRealDouble, ReadsAMantissaOfHundredsOfDigits) {
  double value = 0.0;
  // Zeros that carry no value, behind the point here and in front of the digits below, must
  // neither exhaust a digit limit nor shift the scale: 25e-2 after 450 zeros is still 0.25.
  ASSERT_TRUE(parse_real("1." + std::string(450, '0'), value, false));
  EXPECT_EQ(value, 1.0);
  ASSERT_TRUE(parse_real("-" + std::string(450, '0') + "25e-2", value, false));
  EXPECT_EQ(value, -0.25);
}

// The quick path rounds as the full reading does.
TEST(ParseRealDouble, QuickDecimalsRoundAsTheFullReading) {
  std::uint64_t state = 7;
  for (int i = 0; i < 200000; ++i) {
    // The unsigned product wraps modulo 2^64 by definition, so the sequence is the same on each
    // platform.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // At most 15 digits stay below 2^53, about 9.007e15, so a double holds them exactly before
    // they are scaled.
    const std::uint64_t digits = (state >> 11) % 1'000'000'000'000'000ULL;
    const int decimals = static_cast<int>((state >> 3) % 16);
    const std::string written = std::to_string(digits);
    // The point goes in front of the last decimals: 12345 with 2 decimals becomes 123.45. Where
    // there are too few digits it goes first, without padding zeros, so 12 with 5 decimals becomes
    // .12.
    const std::size_t point = written.size() > static_cast<std::size_t>(decimals)
                                  ? written.size() - static_cast<std::size_t>(decimals)
                                  : 0;
    std::string text = written.substr(0, point);
    if (decimals > 0) {
      text += '.';
    }
    text += written.substr(point);
    double quick = 0.0;
    // The end must be that of the text: the quick path has to take all of these decimals itself,
    // not decline the longer ones.
    ASSERT_EQ(read_short_decimal(text.data(), text.data() + text.size(), quick),
              text.data() + text.size())
        << text;
    double full = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), full);
    ASSERT_EQ(quick, full) << text;
  }
}

} // namespace
} // namespace tubnet
