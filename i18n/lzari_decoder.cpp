/*
 * Decompresses a payload by undoing two layers: an arithmetic decoder turns bits into codes, and a
 * ring buffer turns codes into bytes. Each code is either a literal byte or a match length, and a
 * length is followed by a position decoded with fixed weights. The character model adapts after
 * each code, so decoding must repeat the encoder's steps in exactly the same order. The announced
 * size alone ends the output, as the bit reader never runs dry.
 */
#include "i18n/lzari_decoder.h"

#include <algorithm>

#include "i18n/lzari_model.h"

namespace lzari {

namespace {

// Most significant bit first; bits requested past the end read as 1.
struct BitReader {
  std::span<const uint8_t> bytes;
  size_t next = 0;
  int bitsLeft = 0;
  uint32_t current = 0;

  uint32_t Bit() {
    if (bitsLeft == 0) {
      current = next < bytes.size() ? bytes[next] : 0xFF;
      ++next;
      bitsLeft = 8;
    }
    --bitsLeft;
    return (current >> bitsLeft) & 1;
  }
};

struct ArithmeticDecoder {
  BitReader reader;
  uint32_t low = 0;
  uint32_t high = kQ4;
  uint32_t value = 0;

  void Start() {
    // 17 bits fill the value to the width of the starting interval [0, kQ4), which is 2^17 wide.
    for (int i = 0; i < kStartBits; ++i) value = 2 * value + reader.Bit();
  }

  // The scaled target inside [0, cumulative[0]) that the current value points to.
  uint32_t Target(uint32_t total) const {
    // With the fresh model's total of 314 and the full interval, value 0 gives target 0 (symbol
    // 314) and value 131071 gives 313 (symbol 1).
    const uint64_t range = high - low;
    return static_cast<uint32_t>((static_cast<uint64_t>(value - low + 1) * total - 1) / range);
  }

  // Narrows to [cumulative[index], cumulative[index - 1]) and renormalises.
  void Narrow(const uint32_t* cumulative, int index) {
    NarrowInterval(low, high, cumulative, index);
    // An interval within the upper or middle half is shifted down, one in the lower half is left,
    // and then all three numbers double. On exit the interval is wider than kQ1, so no entry of a
    // total up to kMaxCumulative shrinks to nothing.
    for (;;) {
      if (low >= kQ2) {
        value -= kQ2;
        low -= kQ2;
        high -= kQ2;
      } else if (low >= kQ1 && high <= kQ3) {
        value -= kQ1;
        low -= kQ1;
        high -= kQ1;
      } else if (high > kQ2) {
        break;
      }
      low += low;
      high += high;
      value = 2 * value + reader.Bit();
    }
  }
};

// The smallest index in [1, count] whose cumulative weight is at most target.
int SearchCumulative(const uint32_t* cumulative, int count, uint32_t target) {
  // Halving works because the cumulative weights fall as the index rises.
  int first = 1;
  int last = count;
  while (first < last) {
    const int middle = (first + last) / 2;
    if (cumulative[middle] > target) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return first;
}

int DecodeCode(ArithmeticDecoder& decoder, CharacterModel& model) {
  // Narrow needs the same counts that scaled the target, and the code must be read before the
  // update, which may give the symbol another code.
  const int symbol = SearchCumulative(model.cumulative, kSymbolCount, decoder.Target(model.cumulative[0]));
  decoder.Narrow(model.cumulative, symbol);
  const int code = model.codeOfSymbol[symbol];
  UpdateCharacterModel(model, symbol);
  return code;
}

int DecodePosition(ArithmeticDecoder& decoder) {
  const PositionModel& model = ThePositionModel();
  const int index = SearchCumulative(model.cumulative, kRingSize, decoder.Target(model.cumulative[0]));
  decoder.Narrow(model.cumulative, index);
  return index - 1;
}

}  // namespace

uint64_t DecodedSizeLimit(size_t payloadSize) {
  // A payload of 100 bytes may announce 106496; from 65532 bytes on, the 64 MiB cap applies.
  return std::min<uint64_t>(kMaxDecodedSize, static_cast<uint64_t>(payloadSize) * kMaxExpansionPerByte + 4096);
}

bool Decompress(std::span<const uint8_t> payload, std::vector<uint8_t>& out) {
  out.clear();
  if (payload.size() < 4) return false;
  const uint64_t size = payload[0] | payload[1] << 8 | payload[2] << 16 | static_cast<uint64_t>(payload[3]) << 24;
  if (size > DecodedSizeLimit(payload.size())) return false;
  if (size == 0) return true;
  out.resize(size);

  ArithmeticDecoder decoder;
  decoder.reader.bytes = payload.subspan(4);
  decoder.Start();
  CharacterModel model;
  StartCharacterModel(model);
  uint8_t ring[kRingSize] = {};
  // Early matches may reach back before any output, so the ring's starting content is part of the
  // format: blanks up to kRingStart, then 60 zeros.
  std::fill(ring, ring + kRingStart, ' ');
  int write = kRingStart;

  size_t produced = 0;
  while (produced < size) {
    const int code = DecodeCode(decoder, model);
    if (code < 256) {
      out[produced++] = static_cast<uint8_t>(code);
      ring[write] = static_cast<uint8_t>(code);
      write = (write + 1) & (kRingSize - 1);
      continue;
    }
    // Position 0 means the byte written last. At the start, write is 4036, so code 256 with
    // position 0 copies three bytes from 4035.
    const int start = (write - DecodePosition(decoder) - 1) & (kRingSize - 1);
    const int length = MatchLengthOfCode(code);
    // Copying byte by byte lets a match read what it has just written: position 0 with length 5
    // repeats the last byte five times. The size check cuts a match that would overrun out.
    for (int k = 0; k < length && produced < size; ++k) {
      const uint8_t byte = ring[(start + k) & (kRingSize - 1)];
      out[produced++] = byte;
      ring[write] = byte;
      write = (write + 1) & (kRingSize - 1);
    }
  }
  return true;
}

}  // namespace lzari
