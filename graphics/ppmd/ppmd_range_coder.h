#pragma once
// The carry-less range coder of PPMd: 32-bit low and range, a byte shifted
// out (or in) whenever the top byte is settled or the range has become small.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quen::ppmd {

constexpr uint32_t kRangeTop = 1u << 24;
constexpr uint32_t kRangeBottom = 1u << 15;

// True while the coder must shift a byte; narrows a small range to the next boundary first.
inline bool RangeNeedsShift(uint32_t low, uint32_t& range) {
  if ((low ^ (low + range)) < kRangeTop) return true;
  if (range >= kRangeBottom) return false;
  range = (0u - low) & (kRangeBottom - 1);
  return true;
}

struct RangeDecoder {
  // Reading past the end gives -1 for every byte, as an exhausted stream does.
  uint32_t NextByte() {
    if (cursor != end) return *cursor++;
    overrun = true;
    return 0xFFFFFFFFu;
  }
  void Start(const uint8_t* data, size_t size) {
    cursor = data;
    end = data + size;
    for (int i = 0; i < 4; ++i) code = (code << 8) | NextByte();
  }
  // A frequency total the current range can be divided by (corrupt model states aside, always).
  bool CanScale(uint32_t scale) const { return scale != 0 && range >= scale; }
  uint32_t GetCount(uint32_t scale) {
    range /= scale;
    return (code - low) / range;
  }
  uint32_t GetShiftCount(unsigned bits) {
    range >>= bits;
    return (code - low) / range;
  }
  void Decode(uint32_t from, uint32_t to) {
    low += range * from;
    range *= to - from;
  }
  void Normalize() {
    while (!overrun && RangeNeedsShift(low, range)) {
      code = (code << 8) | NextByte();
      range <<= 8;
      low <<= 8;
    }
  }

  uint32_t low = 0;
  uint32_t range = 0xFFFFFFFFu;
  uint32_t code = 0;
  const uint8_t* cursor = nullptr;
  const uint8_t* end = nullptr;
  bool overrun = false;
};

struct RangeEncoder {
  bool CanScale(uint32_t scale) const { return scale != 0 && range >= scale; }
  void Encode(uint32_t from, uint32_t to, uint32_t scale) {
    range /= scale;
    low += from * range;
    range *= to - from;
  }
  void EncodeShift(uint32_t from, uint32_t to, unsigned bits) {
    range >>= bits;
    low += from * range;
    range *= to - from;
  }
  void Normalize() {
    while (RangeNeedsShift(low, range)) {
      out->push_back(static_cast<uint8_t>(low >> 24));
      range <<= 8;
      low <<= 8;
    }
  }
  void Flush() {
    for (int i = 0; i < 4; ++i) {
      out->push_back(static_cast<uint8_t>(low >> 24));
      low <<= 8;
    }
  }

  uint32_t low = 0;
  uint32_t range = 0xFFFFFFFFu;
  std::vector<uint8_t>* out = nullptr;
};

}  // namespace quen::ppmd
