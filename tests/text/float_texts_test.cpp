#include "text/float_texts.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tubnet {
namespace {

std::string expected_text(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string put_text(FloatTexts& texts, float value) {
  char out[FloatTexts::ROOM + 8];
  return std::string(out, texts.put(out, value));
}

// Every text is the one std::to_chars writes, whether worked out or kept:
// values met again, values whose bits share an entry, the longest texts,
// zeros of both signs and the values at the ends of the range.
TEST(FloatTexts, WritesWhatToCharsWrites) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               1.0f,
                               500.53f,
                               93.1f,
                               -999.0f,
                               -1.17549435e-38f,
                               std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::infinity(),
                               -0.000123456789f};
  std::mt19937 random(7);
  for (int i = 0; i < 200'000; ++i) {
    // Any bits but NaNs, and values to the centimetre that come again.
    const float any = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    values.push_back(any == any ? any : 1.5f);
    values.push_back(static_cast<float>(static_cast<int>(random() % 100'000)) / 100.0f);
  }
  FloatTexts texts;
  for (int round = 0; round < 2; ++round) {
    for (const float value : values) {
      ASSERT_EQ(put_text(texts, value), expected_text(value))
          << "bits " << std::bit_cast<std::uint32_t>(value);
    }
  }
}

} // namespace
} // namespace tubnet
