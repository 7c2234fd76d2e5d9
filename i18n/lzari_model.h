// The adaptive models shared by the LZARI decoder and the build's encoder:
// LZSS over a 4096-byte ring buffer whose output symbols (literal bytes and
// match lengths) and match positions are arithmetic-coded at 15-bit precision.
#pragma once

#include <cstdint>

namespace lzari {

constexpr int kRingSize = 4096;                                 // N
constexpr int kLongestMatch = 60;                               // F
constexpr int kThreshold = 2;                                   // matches of up to this length are literals
constexpr int kRingStart = kRingSize - kLongestMatch;           // first write position; bytes before are blanks
constexpr int kSymbolCount = 256 - kThreshold + kLongestMatch;  // 314: 256 bytes, then lengths 3 .. 60
constexpr uint32_t kQ1 = 1u << 15;
constexpr uint32_t kQ2 = 2 * kQ1;
constexpr uint32_t kQ3 = 3 * kQ1;
constexpr uint32_t kQ4 = 4 * kQ1;
constexpr uint32_t kMaxCumulative = kQ1 - 1;
constexpr int kStartBits = 15 + 2;

// Codes 0 .. 255 are literal bytes; a code c above stands for a match of c - 253 bytes.
constexpr int MatchLengthOfCode(int code) { return code - 255 + kThreshold; }
constexpr int CodeOfMatchLength(int length) { return length + 255 - kThreshold; }

// Symbols 1 .. 314 ordered by falling frequency; cumulative counts run from the
// highest symbol down, so cumulative[0] is the total.
struct CharacterModel {
  uint16_t codeOfSymbol[kSymbolCount + 1];
  uint16_t symbolOfCode[kSymbolCount];
  uint32_t frequency[kSymbolCount + 1];
  uint32_t cumulative[kSymbolCount + 1];
};

void StartCharacterModel(CharacterModel& model);
// Counts one more occurrence of symbol, keeping the symbols sorted by frequency.
void UpdateCharacterModel(CharacterModel& model, int symbol);

// Fixed weights favouring near positions: cumulative[kRingSize] = 0 and
// cumulative[i - 1] = cumulative[i] + 10000 / (i + 200).
struct PositionModel {
  uint32_t cumulative[kRingSize + 1];
};

const PositionModel& ThePositionModel();

// The coder's interval [low, high) narrowed to the part of entry index:
// [cumulative[index], cumulative[index - 1]) out of cumulative[0].
inline void NarrowInterval(uint32_t& low, uint32_t& high, const uint32_t* cumulative, int index) {
  const uint64_t range = high - low;
  const uint64_t total = cumulative[0];
  high = low + static_cast<uint32_t>(range * cumulative[index - 1] / total);
  low += static_cast<uint32_t>(range * cumulative[index] / total);
}

}  // namespace lzari
