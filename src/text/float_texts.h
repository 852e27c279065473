#pragma once

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace tubnet {

// The shortest texts of floats (as std::to_chars writes them), with the
// texts of recent values kept by their bits: the surfaces of a model often
// repeat a few thousand values given to the centimetre, whose texts are then
// copied instead of worked out again.
class FloatTexts {
public:
  // Room a text needs at `out`: the longest text is 15 characters
  // ("-1.17549435e-38"), and a text is copied in one piece of 16.
  static constexpr std::size_t ROOM = 16;

  // Writes the text of `value` at `out` and returns its end.
  char* put(char* out, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Entry& entry = m_entries[(bits * 2654435761u) >> (32 - INDEX_BITS)];
    // No text is empty, so an entry of length 0 holds nothing yet.
    if (entry.length == 0 || entry.bits != bits) {
      const char* const end = std::to_chars(entry.text, entry.text + ROOM, value).ptr;
      entry.length = static_cast<std::uint8_t>(end - entry.text);
      entry.bits = bits;
    }
    std::memcpy(out, entry.text, ROOM);
    return out + entry.length;
  }

private:
  static constexpr int INDEX_BITS = 12;
  struct Entry {
    std::uint32_t bits = 0;
    std::uint8_t length = 0;
    char text[ROOM] = {};
  };
  std::array<Entry, std::size_t{1} << INDEX_BITS> m_entries{};
};

} // namespace tubnet
