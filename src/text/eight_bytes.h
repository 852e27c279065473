#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Eight characters of a text at a time, in one 64-bit word: for the short
// decimals of grid rows and the long runs of blanks between the numbers of
// a listing's rows. Each byte answers in its high bit, and only the lowest
// byte that answers is used: the carry of a byte reaches only the bytes
// above it.
namespace tubnet::eight_bytes {

// Where the first byte of a text is the lowest of the word.
inline constexpr bool AT_A_TIME = std::endian::native == std::endian::little;
inline constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
inline constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;

inline std::uint64_t load(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is not `byte`.
inline std::uint64_t bytes_other_than(std::uint64_t word, char byte) {
  const std::uint64_t differs = word ^ (static_cast<unsigned char>(byte) * EVERY_BYTE);
  return (((differs & ~HIGH_BITS) + ~HIGH_BITS) | differs) & HIGH_BITS;
}

// The high bit of the lowest byte of `word` below 0x21 (a blank or a
// control character), or 0.
inline std::uint64_t blank_or_control_bytes(std::uint64_t word) {
  return (word - 0x21 * EVERY_BYTE) & ~word & HIGH_BITS;
}

// The index of the lowest byte whose high bit `bits` sets.
inline std::size_t first_byte(std::uint64_t bits) {
  return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
}

} // namespace tubnet::eight_bytes
