/*
 * Turns bytes into a size field followed by arithmetic-coded symbols. At each position the search
 * looks for an earlier match, the main loop codes either its length and distance or a single
 * literal, and the bytes covered then enter the search chains. Each coded symbol narrows an
 * interval, and the leading bits this settles go out through the bit writer. The character model
 * adapts after each symbol, while the position model stays fixed.
 */
#include "tools/lzari/lzari_encoder.h"

#include <algorithm>
#include <cstddef>

#include "i18n/lzari_model.h"

namespace lzari {

namespace {

struct BitWriter {
  std::vector<uint8_t>& out;
  uint32_t current = 0;
  int bits = 0;

  void Bit(uint32_t bit) {
    current = current << 1 | bit;
    if (++bits == 8) {
      out.push_back(static_cast<uint8_t>(current));
      current = 0;
      bits = 0;
    }
  }
  // Zero bits fill up the last byte; a stream that already ends on a byte boundary gets nothing
  // added.
  void Flush() {
    while (bits != 0) Bit(0);
  }
};

struct ArithmeticEncoder {
  BitWriter writer;
  uint32_t low = 0;
  uint32_t high = kQ4;
  int pendingBits = 0;  // opposite bits owed after the next decided bit

  // With pendingBits at 2, Output(1) writes 1, 0, 0 and leaves nothing owed.
  void Output(uint32_t bit) {
    writer.Bit(bit);
    for (; pendingBits > 0; --pendingBits) writer.Bit(bit ^ 1);
  }

  void Narrow(const uint32_t* cumulative, int index) {
    NarrowInterval(low, high, cumulative, index);
    for (;;) {
      if (high <= kQ2) {
        Output(0);
      } else if (low >= kQ2) {
        Output(1);
        low -= kQ2;
        high -= kQ2;
      } else if (low >= kQ1 && high <= kQ3) {
        // The interval straddles the middle, so the next bit is still open, but the one after it
        // must be its opposite. It is only counted here, and Output writes it later.
        ++pendingBits;
        low -= kQ1;
        high -= kQ1;
      } else {
        break;
      }
      low += low;
      high += high;
    }
  }

  // Two more bits pin a value inside the final interval whatever follows them.
  void Finish() {
    // The interval now covers the whole second or the whole third quarter, so the bits 01 or 10
    // land inside it. The extra pending bit makes Output write the second of the two.
    ++pendingBits;
    Output(low < kQ1 ? 0 : 1);
    writer.Flush();
  }
};

// Finds matches in the virtual stream "blanks of the initial ring, then data"
// through hash chains on three-byte prefixes.
class MatchFinder {
 public:
  explicit MatchFinder(std::span<const uint8_t> data) : stream_(kRingStart, ' '), head_(kHashSize, kNone) {
    stream_.insert(stream_.end(), data.begin(), data.end());
    previous_.assign(stream_.size(), kNone);
    // The last blanks have prefixes that reach into the data, so the stream must be complete
    // before they are hashed.
    for (size_t at = 0; at < kRingStart; ++at) Insert(at);
  }

  // Longest match for the bytes at stream position at (at most kLongestMatch and
  // the bytes left); distance 1 .. kRingSize back.
  void Find(size_t at, int* length, size_t* distance) const {
    *length = 0;
    *distance = 0;
    const size_t left = std::min<size_t>(kLongestMatch, stream_.size() - at);
    if (left <= static_cast<size_t>(kThreshold)) return;
    int candidates = kMaxCandidates;
    // Chains run from the newest position to the oldest, so the first one beyond the ring ends the
    // search, and on equal lengths the nearest match stays.
    for (size_t from = head_[Hash(at)]; from != kNone && candidates-- > 0; from = previous_[from]) {
      if (at - from > static_cast<size_t>(kRingSize)) break;
      size_t same = 0;
      while (same < left && stream_[from + same] == stream_[at + same]) ++same;
      // A match may run on into the bytes being coded: in "aaaaa" the second a matches the first
      // for 4 bytes at distance 1.
      if (static_cast<int>(same) > *length) {
        *length = static_cast<int>(same);
        *distance = at - from;
        if (same == left) break;
      }
    }
  }

  void Insert(size_t at) {
    if (at + 3 > stream_.size()) return;
    const size_t hash = Hash(at);
    previous_[at] = head_[hash];
    head_[hash] = at;
  }

  size_t size() const { return stream_.size(); }
  uint8_t at(size_t position) const { return stream_[position]; }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr size_t kHashSize = 1 << 16;
  static constexpr int kMaxCandidates = 512;

  // Different prefixes can share a hash, which is why Find compares from the first byte.
  size_t Hash(size_t at) const {
    return (stream_[at] * 0x9E37u ^ stream_[at + 1] * 0x3B1u ^ stream_[at + 2]) & (kHashSize - 1);
  }

  std::vector<uint8_t> stream_;
  std::vector<size_t> head_;
  std::vector<size_t> previous_;
};

}  // namespace

bool Compress(std::span<const uint8_t> data, std::vector<uint8_t>& payload) {
  payload.clear();
  if (data.size() > UINT32_MAX) return false;
  const uint32_t size = static_cast<uint32_t>(data.size());
  // A size of 300 gives the bytes 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) payload.push_back(static_cast<uint8_t>(size >> shift));
  if (size == 0) return true;

  ArithmeticEncoder encoder{BitWriter{payload}};
  CharacterModel model;
  StartCharacterModel(model);
  const PositionModel& positions = ThePositionModel();
  MatchFinder finder(data);
  for (size_t at = kRingStart; at < finder.size();) {
    int length = 0;
    size_t distance = 0;
    finder.Find(at, &length, &distance);
    const bool match = length > kThreshold;
    const int code = match ? CodeOfMatchLength(length) : finder.at(at);
    const int symbol = model.symbolOfCode[code];
    encoder.Narrow(model.cumulative, symbol);
    // The model changes only after the symbol is coded, because a decoder must know the symbol
    // before it can make the same change.
    UpdateCharacterModel(model, symbol);
    if (match) {
      // The decoder's position p means distance p + 1.
      encoder.Narrow(positions.cumulative, static_cast<int>(distance));
    } else {
      length = 1;
    }
    // Every covered position is entered, so later matches can start inside this one.
    for (int k = 0; k < length; ++k) finder.Insert(at + k);
    at += length;
  }
  encoder.Finish();
  return true;
}

}  // namespace lzari
