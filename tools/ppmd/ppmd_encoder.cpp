/*
 * Codes bytes with an adaptive context model and a range coder. Each symbol is tried in the
 * model's current context; if it is absent, an escape is coded and a shorter context is tried
 * without the symbols already ruled out. Every step codes with the present frequencies first and
 * updates the model afterwards, so a decoder can follow. A symbol found in no context serves as
 * the end marker.
 */
#include "tools/ppmd/ppmd_encoder.h"

#include <memory>

#include "graphics/ppmd/ppmd_range_coder.h"

namespace quen::ppmd {
namespace {

class Encoder {
 public:
  Encoder(PpmdModel& model, std::vector<uint8_t>* out) : m_(model) { coder_.out = out; }

  // Codes one byte, or the end marker for -1 (no symbol matches it, so it escapes from every context).
  bool EncodeSymbol(int c) {
    if (!EncodeInContext(c)) return false;
    while (!m_.found_state) {
      coder_.Normalize();
      // No shorter context is left, so the escapes already coded are the whole code of the end
      // marker.
      if (!m_.EscapeToSuffix()) return true;
      if (!EncodeMasked(c)) return false;
    }
    m_.AfterSymbol();
    coder_.Normalize();
    return true;
  }
  void Finish() { coder_.Flush(); }

 private:
  bool EncodeInContext(int c) {
    uint32_t ctx = m_.min_context;
    // NumStats is one less than the number of symbols, so 0 means a single symbol and a plain
    // hit-or-escape choice.
    if (m_.NumStats(ctx) == 0) {
      uint16_t& summ = m_.BinarySumm();
      if (m_.Symbol(PpmdModel::OneState(ctx)) == c) {
        coder_.EncodeShift(0, summ, kTotalBits);
        m_.BinaryHit(summ);
      } else {
        coder_.EncodeShift(summ, kBinScale, kTotalBits);
        m_.BinaryEscape(summ);
      }
      return true;
    }
    uint32_t scale = m_.SummFreq(ctx);
    if (!coder_.CanScale(scale)) return false;
    uint32_t s = m_.Stats(ctx);
    if (m_.Symbol(s) == c) {
      coder_.Encode(0, m_.Freq(s), scale);
      m_.FirstStateHit();
      return true;
    }
    // Each symbol owns a slice as wide as its frequency and the escape gets the rest: with
    // frequencies 3, 2, 1 and scale 8, the third symbol is [5, 6) and the escape [6, 8).
    uint32_t low = m_.Freq(s);
    for (unsigned i = m_.NumStats(ctx); i != 0; --i) {
      s += kStateSize;
      if (m_.Symbol(s) == c) {
        coder_.Encode(low, low + m_.Freq(s), scale);
        m_.StateHit(s);
        return true;
      }
      low += m_.Freq(s);
    }
    coder_.Encode(low, scale, scale);
    m_.EscapeFromAll();
    return true;
  }

  bool EncodeMasked(int c) {
    // Shorter contexts hold every symbol of longer ones, so a one-symbol context is always skipped here.
    if (m_.NumStats(m_.min_context) == 0) return false;
    unsigned escape;
    SeeContext* see = m_.MakeEscapeFrequency(&escape);
    uint32_t candidates[256];
    uint32_t total, low = 0, found = 0;
    int n = m_.UnmaskedStates(candidates, &total);
    // Here low sums only the candidates before the match; 0 in found means there is none.
    for (int i = 0; i < n && !found; ++i) {
      if (m_.Symbol(candidates[i]) == c)
        found = candidates[i];
      else
        low += m_.Freq(candidates[i]);
    }
    uint32_t scale = total + escape;
    if (n == 0 || !coder_.CanScale(scale)) return false;
    if (found) {
      coder_.Encode(low, low + m_.Freq(found), scale);
      m_.MaskedStateHit(see, found);
    } else {
      coder_.Encode(total, scale, scale);
      m_.MaskedEscape(see, scale, candidates, n);
    }
    return true;
  }

  PpmdModel& m_;
  RangeEncoder coder_;
};

}  // namespace

bool PpmdEncode(const uint8_t* data, size_t size, const PpmdParameters& parameters, std::vector<uint8_t>* stream) {
  // A failure further down can leave part of a stream here, so the caller must heed the result.
  stream->clear();
  auto model = std::make_unique<PpmdModel>();
  if (!model->Start(parameters.max_order, parameters.memory_bytes, SystemMemory)) return false;
  Encoder encoder(*model, stream);
  for (size_t i = 0; i < size; ++i) {
    if (!encoder.EncodeSymbol(data[i])) return false;
  }
  // Bytes are 0 to 255, so -1 cannot clash with one. Empty input still gets this marker.
  if (!encoder.EncodeSymbol(-1)) return false;
  encoder.Finish();
  return true;
}

}  // namespace quen::ppmd
