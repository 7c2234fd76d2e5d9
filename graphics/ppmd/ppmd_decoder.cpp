/*
 * Decodes a byte at a time by pairing a range decoder with an adaptive model. The coder yields a
 * count, the frequency interval containing it names a symbol or an escape, and the coder and model
 * are both advanced by that choice. An escape moves to a shorter context, where symbols already
 * ruled out are masked. Start must succeed before Decode can produce anything.
 */
#include "graphics/ppmd/ppmd_decoder.h"

namespace quen::ppmd {

bool PpmdDecoder::Start(const uint8_t* data, size_t size, const PpmdParameters& parameters, PpmdMemorySource source) {
  // Set first, so that after a failed Start Decode returns 0 without touching the missing model.
  finished_ = true;
  ended_cleanly_ = false;
  model_ = std::make_unique<PpmdModel>();
  if (!model_->Start(parameters.max_order, parameters.memory_bytes, source)) {
    model_.reset();
    return false;
  }
  coder_ = RangeDecoder{};
  coder_.Start(data, size);
  finished_ = false;
  return true;
}

size_t PpmdDecoder::Decode(uint8_t* out, size_t capacity) {
  size_t written = 0;
  while (written < capacity && !finished_) {
    int symbol = DecodeSymbol();
    if (symbol < 0) break;
    out[written++] = static_cast<uint8_t>(symbol);
  }
  return written;
}

int PpmdDecoder::DecodeSymbol() {
  // A stream that needed bytes beyond its end is cut off or corrupt: what came before stands.
  if (coder_.overrun || !DecodeInContext()) {
    finished_ = true;
    return -1;
  }
  PpmdModel& m = *model_;
  // No found state means the context escaped.
  while (!m.found_state) {
    coder_.Normalize();
    // Checked before the escape is followed, so a truncated stream is not mistaken for a clean
    // end.
    if (coder_.overrun) {
      finished_ = true;
      return -1;
    }
    // Escaping with no shorter context left is the end marker.
    if (!m.EscapeToSuffix()) {
      finished_ = ended_cleanly_ = true;
      return -1;
    }
    if (!DecodeMasked()) {
      finished_ = true;
      return -1;
    }
  }
  uint8_t symbol = m.Symbol(m.found_state);
  m.AfterSymbol();
  // An overrun here is noticed only by the next call, so this byte is still delivered.
  coder_.Normalize();
  return symbol;
}

bool PpmdDecoder::DecodeInContext() {
  PpmdModel& m = *model_;
  uint32_t ctx = m.min_context;
  // NumStats is one less than the number of states; 0 means a single state, coded as a hit or an
  // escape out of kBinScale.
  if (m.NumStats(ctx) == 0) {
    uint16_t& summ = m.BinarySumm();
    if (coder_.GetShiftCount(kTotalBits) < summ) {
      coder_.Decode(0, summ);
      m.BinaryHit(summ);
    } else {
      coder_.Decode(summ, kBinScale);
      m.BinaryEscape(summ);
    }
    return true;
  }
  uint32_t scale = m.SummFreq(ctx);
  if (!coder_.CanScale(scale)) return false;
  uint32_t count = coder_.GetCount(scale);
  uint32_t s = m.Stats(ctx);
  uint32_t high = m.Freq(s);
  if (count < high) {
    coder_.Decode(0, high);
    m.FirstStateHit();
    return true;
  }
  // Walks cumulative frequencies: with 5, 3, 2 and scale 12, count 6 falls in 5 .. 8, the second
  // state, while 10 and 11 are the escape.
  for (unsigned i = m.NumStats(ctx); i != 0; --i) {
    s += kStateSize;
    high += m.Freq(s);
    if (high > count) {
      coder_.Decode(high - m.Freq(s), high);
      m.StateHit(s);
      return true;
    }
  }
  coder_.Decode(high, scale);
  m.EscapeFromAll();
  return true;
}

// False means the data cannot be valid here; DecodeSymbol then finishes without marking a clean
// end.
bool PpmdDecoder::DecodeMasked() {
  PpmdModel& m = *model_;
  uint32_t ctx = m.min_context;
  if (m.NumStats(ctx) == 0) return false;
  unsigned escape;
  SeeContext* see = m.MakeEscapeFrequency(&escape);
  uint32_t candidates[256];
  uint32_t total;
  int n = m.UnmaskedStates(candidates, &total);
  uint32_t scale = total + escape;
  if (n == 0 || !coder_.CanScale(scale)) return false;
  uint32_t count = coder_.GetCount(scale);
  if (count >= total) {
    coder_.Decode(total, scale);
    m.MaskedEscape(see, scale, candidates, n);
    return true;
  }
  // Needs no bound on k: count is below total, the sum of the candidates' frequencies.
  uint32_t high = 0;
  int k = 0;
  while ((high += m.Freq(candidates[k])) <= count) ++k;
  coder_.Decode(high - m.Freq(candidates[k]), high);
  m.MaskedStateHit(see, candidates[k]);
  return true;
}

}  // namespace quen::ppmd
