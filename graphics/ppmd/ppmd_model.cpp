/*
 * Keeps adaptive symbol counts in a tree of contexts and turns each coding outcome into an update
 * of them. Contexts and states are offsets into the heap, and a step works on min_context. A
 * one-symbol context goes through BinarySumm and then a hit or an escape; a larger one through
 * FirstStateHit, StateHit or EscapeFromAll. After an escape, EscapeToSuffix picks a shorter
 * context, whose unmasked symbols compete with the estimate of MakeEscapeFrequency. A hit leaves
 * its state in found_state, which AfterSymbol needs to move on.
 */
#include "graphics/ppmd/ppmd_model.h"

#include <algorithm>

namespace quen::ppmd {
namespace {

struct ModelTables {
  uint8_t suffix_size_class[256];  // of the shorter context's symbol count - 1, for one-symbol contexts
  uint8_t size_class[260];         // quantised symbol counts and frequencies
};

constexpr ModelTables MakeModelTables() {
  ModelTables t{};
  t.suffix_size_class[0] = 0;
  t.suffix_size_class[1] = 2;
  for (int i = 2; i < 11; ++i) t.suffix_size_class[i] = 4;
  for (int i = 11; i < 256; ++i) t.suffix_size_class[i] = 6;
  int i = 0;
  for (; i < 5; ++i) t.size_class[i] = static_cast<uint8_t>(i);
  // Then 5 once, 6 twice, 7 three times, ...
  for (int value = 5, left = 1, run = 1; i < 260; ++i) {
    t.size_class[i] = static_cast<uint8_t>(value);
    if (--left == 0) {
      left = ++run;
      ++value;
    }
  }
  return t;
}

constexpr ModelTables kTables = MakeModelTables();
constexpr uint8_t kExpEscape[16] = {25, 14, 9, 7, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2, 2};
constexpr uint16_t kInitBinEsc[8] = {0x3CDD, 0x1F3F, 0x59BF, 0x48F3, 0x64A1, 0x5ABC, 0x6632, 0x6051};

// Rounds up only from three quarters: 95 gives 0 and 96 gives 1. Hits therefore stall at 16352 and
// escapes at 95, so an estimate reaches neither 0 nor kBinScale.
unsigned GetMean(unsigned summ) { return (summ + (1u << (kPeriodBits - 2))) >> kPeriodBits; }

struct StateValue {
  uint8_t bytes[kStateSize];
};

}  // namespace

bool PpmdModel::Start(int order, uint32_t memory_bytes, PpmdMemorySource source) {
  max_order = std::clamp(order, 2, kMaxSupportedOrder);
  // Enough for the order-0 context with all 256 symbols, whatever was asked.
  memory_bytes = std::max<uint32_t>(memory_bytes, 1u << 11);
  if (!heap.Allocate(memory_bytes, source)) return false;
  init_esc = 0;
  restarts = 0;
  // A shift of kPeriodBits makes Update() a no-op on this estimator.
  dummy_see = SeeContext{0, static_cast<uint8_t>(kPeriodBits), 0};
  Restart();
  // Restart() counted this first setup too; the counter is meant for later restarts.
  restarts = 0;
  return true;
}

void PpmdModel::Restart() {
  ++restarts;
  std::fill(std::begin(char_mask), std::end(char_mask), 0);
  mask_stamp = 1;
  heap.Reset();
  // Negative, so that a run of hits has to build up before BinarySumm switches columns: order 10
  // gives -11, and 11 hits bring it to 0.
  init_rl = -std::min(max_order, 12) - 1;
  run_length = init_rl;
  prev_success = 0;
  // The root has order 0, so the model starts max_order levels below its longest contexts.
  order_fall = max_order;

  uint32_t root = heap.AllocContext();
  min_context = max_context = root;
  SetSuffix(root, 0);
  SetNumStats(root, 255);
  Flags(root) = 0;
  SetSummFreq(root, 256 + 1);
  uint32_t stats = heap.AllocUnits(256 / 2);
  SetStats(root, stats);
  found_state = stats;
  for (unsigned i = 0; i < 256; ++i) SetState(stats + i * kStateSize, static_cast<uint8_t>(i), 1, 0);

  for (int i = 0, m = 0; m < 25; ++m) {
    while (kTables.size_class[i] == m) ++i;
    // Here i is one past the last frequency - 1 of row m. Row 0 ends with i = 1, so its first
    // column starts at 16384 - 15581 / 2 = 8594; rows for higher frequencies start closer to a
    // certain hit.
    for (int k = 0; k < 8; ++k) bin_summ[m][k] = static_cast<uint16_t>(kBinScale - kInitBinEsc[k] / (i + 1));
    for (int k = 8; k < 64; k += 8) std::copy(bin_summ[m], bin_summ[m] + 8, bin_summ[m] + k);
  }
  // Each row of estimators starts from the largest symbol count - 1 that maps to it.
  for (int i = 0, m = 0; m < 24; ++m) {
    while (kTables.size_class[i + 3] == m + 3) ++i;
    // The first mean is 2 * i + 5, for example 7 for two symbols (i = 1). The small shift lets
    // early outcomes weigh more; Update() raises it step by step.
    for (SeeContext& s : see[m])
      s = SeeContext{static_cast<uint16_t>((2 * i + 5) << (kPeriodBits - 4)), static_cast<uint8_t>(kPeriodBits - 4), 7};
  }
}

unsigned PpmdModel::SuffixNumStats(uint32_t ctx) const {
  uint32_t suffix = Suffix(ctx);
  return suffix ? NumStats(suffix) : 255;
}

void PpmdModel::NextMaskStamp() {
  // A new stamp unmasks every symbol at once. When the byte wraps, marks from 255 stamps ago would
  // match again, so the array is cleared and 0 stays the value for "not masked".
  if (++mask_stamp == 0) {
    std::fill(std::begin(char_mask), std::end(char_mask), 0);
    mask_stamp = 1;
  }
}

// The row comes from the frequency. In the column, bits 0 to 2 hold the suffix size class plus
// prev_success, bits 3 and 4 the flags, and bit 5 the sign of run_length. Class 6, a previous
// success, kFlagHighSymbol and a negative run give 6 + 1 + 8 + 32 = 47.
uint16_t& PpmdModel::BinarySumm() {
  uint32_t ctx = min_context;
  unsigned freq = Freq(OneState(ctx));
  unsigned column = kTables.suffix_size_class[SuffixNumStats(ctx)] + prev_success + Flags(ctx) +
                    ((static_cast<uint32_t>(run_length) >> 26) & 0x20);
  return bin_summ[kTables.size_class[freq - 1]][column & 63];
}

void PpmdModel::BinaryHit(uint16_t& summ) {
  found_state = OneState(min_context);
  uint8_t& freq = Freq(found_state);
  // The cap keeps BinarySumm in range: 196 looks up size_class[195], which is 24, the last row of
  // bin_summ.
  freq = static_cast<uint8_t>(freq + (freq < 196));
  summ = static_cast<uint16_t>(summ + kInterval - GetMean(summ));
  prev_success = 1;
  ++run_length;
}

void PpmdModel::BinaryEscape(uint16_t& summ) {
  summ = static_cast<uint16_t>(summ - GetMean(summ));
  // The estimate stays below 16384, so the index is at most 15. UpdateModel adds init_esc to the
  // total of a context that grows from one symbol to two.
  init_esc = kExpEscape[summ >> 10];
  Mask(Symbol(OneState(min_context)));
  masked_count = 1;
  prev_success = 0;
  found_state = 0;
}

void PpmdModel::FirstStateHit() {
  uint32_t ctx = min_context;
  uint32_t s = Stats(ctx);
  uint8_t& freq = Freq(s);
  prev_success = 2 * freq >= SummFreq(ctx);
  run_length += static_cast<int>(prev_success);
  SetSummFreq(ctx, SummFreq(ctx) + 4);
  freq = static_cast<uint8_t>(freq + 4);
  found_state = s;
  if (freq > kMaxFreq) Rescale();
}

// The state must not be the first of the list, since it is compared with the one before it. It
// moves up by one place at most, so the list is only roughly sorted until Rescale.
void PpmdModel::StateHit(uint32_t s) {
  uint32_t ctx = min_context;
  prev_success = 0;
  Freq(s) = static_cast<uint8_t>(Freq(s) + 4);
  SetSummFreq(ctx, SummFreq(ctx) + 4);
  found_state = s;
  uint32_t before = s - kStateSize;
  if (Freq(s) > Freq(before)) {
    std::swap_ranges(At(s), At(s) + kStateSize, At(before));
    found_state = before;
    // No state stays above kMaxFreq between steps, so one that passes it here has also passed its
    // neighbour; without a swap there is nothing to test.
    if (Freq(before) > kMaxFreq) Rescale();
  }
}

void PpmdModel::EscapeFromAll() {
  uint32_t ctx = min_context;
  unsigned count = SymbolCount(ctx);
  uint32_t s = Stats(ctx);
  for (unsigned i = 0; i < count; ++i) Mask(Symbol(s + i * kStateSize));
  masked_count = count;
  prev_success = 0;
  found_state = 0;
}

SeeContext* PpmdModel::MakeEscapeFrequency(unsigned* escape_frequency) {
  uint32_t ctx = min_context;
  unsigned ns = NumStats(ctx);
  if (ns == 255) {
    *escape_frequency = 1;
    return &dummy_see;
  }
  // Bit 0 tells a high average frequency. Bit 1 is set when fewer symbols are unmasked here than
  // the next shorter context adds: with 4 symbols, 2 masked and 9 in the suffix, 7 < 8 + 2. The
  // flags fill bits 2 to 4.
  unsigned column =
      (SummFreq(ctx) > 11 * (ns + 1)) + 2 * (2 * ns + 1 < SuffixNumStats(ctx) + masked_count) + Flags(ctx);
  SeeContext* s = &see[kTables.size_class[ns + 2] - 3][column & 31];
  *escape_frequency = s->TakeMean();
  return s;
}

int PpmdModel::UnmaskedStates(uint32_t (&candidates)[256], uint32_t* total) const {
  int n = 0;
  *total = 0;
  uint32_t s = Stats(min_context);
  for (unsigned i = SymbolCount(min_context); i != 0; --i, s += kStateSize) {
    if (IsMasked(Symbol(s))) continue;
    candidates[n++] = s;
    *total += Freq(s);
  }
  return n;
}

void PpmdModel::MaskedStateHit(SeeContext* estimator, uint32_t s) {
  estimator->Update();
  uint32_t ctx = min_context;
  found_state = s;
  Freq(s) = static_cast<uint8_t>(Freq(s) + 4);
  SetSummFreq(ctx, SummFreq(ctx) + 4);
  // Rescale needs found_state and the raised frequency in place, and may move the state.
  if (Freq(s) > kMaxFreq) Rescale();
  run_length = init_rl;
  NextMaskStamp();
}

void PpmdModel::MaskedEscape(SeeContext* estimator, unsigned scale, const uint32_t* candidates, int count) {
  for (int i = 0; i < count; ++i) Mask(Symbol(candidates[i]));
  // TakeMean() has already taken its share out, so a hit leaves the estimate lower and this
  // addition raises it after an escape.
  estimator->summ = static_cast<uint16_t>(estimator->summ + scale);
  masked_count = SymbolCount(min_context);
}

bool PpmdModel::EscapeToSuffix() {
  // A context with just as many symbols as are masked has nothing new to offer and is passed over,
  // but it still counts in order_fall.
  do {
    ++order_fall;
    min_context = Suffix(min_context);
    if (!min_context) return false;
  } while (SymbolCount(min_context) == masked_count);
  return true;
}

void PpmdModel::AfterSymbol() {
  uint32_t successor = Successor(found_state);
  // Successors from units_start up are contexts, lower ones text positions. At full order an
  // existing context is simply entered, and the tree does not grow.
  if (order_fall == 0 && successor >= heap.units_start) {
    min_context = max_context = successor;
    return;
  }
  UpdateModel();
  min_context = max_context;
}

// Halves the frequencies of the current context when its leader has grown too large, so that
// old statistics fade; symbols that fall to zero leave the context.
void PpmdModel::Rescale() {
  MoveFoundStateToFront();
  unsigned escape;
  unsigned sum = HalveFrequencies(&escape);
  // With one symbol left, its state occupies the bytes of the total and the list, so nothing below
  // may write there.
  if (DropUnseenStates(&escape)) return;
  uint32_t ctx = min_context;
  SetSummFreq(ctx, sum + escape - (escape >> 1));
  Flags(ctx) |= kFlagRescaled;
  // The list may have moved. The coded state still leads it, with at least (125 + 4) >> 1 = 64
  // against at most (124 + 1) >> 1 = 62 for the others.
  found_state = Stats(ctx);
}

// The symbol just coded moves to the front of the list.
void PpmdModel::MoveFoundStateToFront() {
  uint32_t stats = Stats(min_context);
  if (found_state == stats) return;
  StateValue found;
  std::copy_n(At(found_state), kStateSize, found.bytes);
  std::copy_backward(At(stats), At(found_state), At(found_state) + kStateSize);
  std::copy_n(found.bytes, kStateSize, At(stats));
}

// Halves every frequency (the leader's after its increment), keeping the list sorted highest first.
// Returns the new total of the symbols; `escape` gets the old total's share not held by any symbol.
unsigned PpmdModel::HalveFrequencies(unsigned* escape) {
  uint32_t ctx = min_context;
  uint32_t stats = Stats(ctx);
  *escape = SummFreq(ctx) - Freq(stats);
  // Below full order the halving rounds up, so a frequency of 1 survives; at full order it becomes
  // 0 and DropUnseenStates removes the state.
  unsigned adder = order_fall != 0;
  Freq(stats) = static_cast<uint8_t>((Freq(stats) + 4 + adder) >> 1);
  unsigned sum = Freq(stats);
  uint32_t s = stats;
  for (unsigned i = NumStats(ctx); i != 0; --i) {
    s += kStateSize;
    *escape -= Freq(s);
    Freq(s) = static_cast<uint8_t>((Freq(s) + adder) >> 1);
    sum += Freq(s);
    if (Freq(s) <= Freq(s - kStateSize)) continue;
    StateValue moving;
    std::copy_n(At(s), kStateSize, moving.bytes);
    uint32_t to = s;
    do {
      std::copy_n(At(to - kStateSize), kStateSize, At(to));
      to -= kStateSize;
    } while (to != stats && moving.bytes[state_field::kFreq] > Freq(to - kStateSize));
    std::copy_n(moving.bytes, kStateSize, At(to));
  }
  return sum;
}

// Removes the states whose frequency fell to zero (the last ones of the sorted list) and gives their
// count to the escape. True when a single symbol is left: the context then keeps it in place.
bool PpmdModel::DropUnseenStates(unsigned* escape) {
  uint32_t ctx = min_context;
  uint32_t stats = Stats(ctx);
  const unsigned old_num_stats = NumStats(ctx);
  uint32_t s = stats + old_num_stats * kStateSize;
  if (Freq(s) != 0) return false;
  unsigned zeros = 0;
  do {
    ++zeros;
    s -= kStateSize;
  } while (Freq(s) == 0);
  *escape += zeros;
  const unsigned num_stats = old_num_stats - zeros;
  SetNumStats(ctx, num_stats);
  const unsigned old_units = (old_num_stats + 2) >> 1;
  if (num_stats == 0) {
    StateValue only;
    std::copy_n(At(stats), kStateSize, only.bytes);
    uint8_t& freq = only.bytes[state_field::kFreq];
    // Twice the frequency over the escape share, rounded up and capped at 41: 64 with an escape of
    // 5 gives 132 / 5 = 26. The zeros added above keep the divisor from being 0.
    freq = static_cast<uint8_t>(std::min((2 * freq + *escape - 1) / *escape, kMaxFreq / 3));
    heap.FreeUnits(stats, old_units);
    Flags(ctx) =
        static_cast<uint8_t>((Flags(ctx) & kFlagHighPrevious) + HighSymbolFlag(only.bytes[state_field::kSymbol]));
    found_state = OneState(ctx);
    std::copy_n(only.bytes, kStateSize, At(found_state));
    return true;
  }
  const unsigned new_units = (num_stats + 2) >> 1;
  if (old_units != new_units) SetStats(ctx, heap.ShrinkUnits(stats, old_units, new_units));
  stats = Stats(ctx);
  uint8_t high = 0;
  for (unsigned i = 0; i <= num_stats; ++i) high |= HighSymbolFlag(Symbol(stats + i * kStateSize));
  // The dropped symbols may have been the ones at 0x40 or above, so the flag is worked out again
  // from those that remain.
  Flags(ctx) = static_cast<uint8_t>((Flags(ctx) & ~kFlagHighSymbol) | high);
  return false;
}

}  // namespace quen::ppmd
