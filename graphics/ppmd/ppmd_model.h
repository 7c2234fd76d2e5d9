#pragma once
// The context model of PPMd variant I (revision 1) with the restart method:
// contexts up to the maximum order, symbol statistics, secondary escape
// estimation and the tables of the one-symbol contexts. The encoder and the
// decoder drive the same model; they differ only in how they pick the outcome
// of each coding step, so every update lives here.

#include <cstdint>

#include "graphics/ppmd/ppmd_heap.h"

namespace quen::ppmd {

constexpr int kMaxSupportedOrder = 64;
constexpr unsigned kMaxFreq = 124;
constexpr unsigned kIntervalBits = 7;
constexpr unsigned kPeriodBits = 7;
constexpr unsigned kTotalBits = kIntervalBits + kPeriodBits;
constexpr unsigned kInterval = 1u << kIntervalBits;
constexpr unsigned kBinScale = 1u << kTotalBits;

// A context is one unit: symbol count - 1, flags, frequency total, symbol list, shorter context.
// A one-symbol context keeps its only state in place of the total and the list.
namespace context_field {
constexpr uint32_t kNumStats = 0;  // 1 byte
constexpr uint32_t kFlags = 1;     // 1 byte, the bits below
constexpr uint32_t kSummFreq = 2;  // 2 bytes
constexpr uint32_t kOneState = 2;  // a whole state, in a one-symbol context
constexpr uint32_t kStats = 4;     // 4 bytes
constexpr uint32_t kSuffix = 8;    // 4 bytes
}  // namespace context_field

// A state is six bytes: symbol, frequency, successor (a context or a position in the text).
constexpr uint32_t kStateSize = 6;
namespace state_field {
constexpr uint32_t kSymbol = 0;
constexpr uint32_t kFreq = 1;
constexpr uint32_t kSuccessor = 2;
}  // namespace state_field

// Context flags; they select among the escape estimators.
constexpr uint8_t kFlagRescaled = 0x04;      // the frequencies have been halved
constexpr uint8_t kFlagHighSymbol = 0x08;    // a symbol of the context is 0x40 or above
constexpr uint8_t kFlagHighPrevious = 0x10;  // the symbol that led into the context is 0x40 or above
inline uint8_t HighSymbolFlag(uint8_t symbol) { return symbol >= 0x40 ? kFlagHighSymbol : 0; }

// Secondary escape estimation: an adaptive escape frequency for masked contexts.
struct SeeContext {
  uint16_t summ;
  uint8_t shift;
  uint8_t count;
  unsigned TakeMean() {
    unsigned mean = summ >> shift;
    summ = static_cast<uint16_t>(summ - mean);
    return mean + (mean == 0);
  }
  void Update() {
    if (shift < kPeriodBits && --count == 0) {
      summ = static_cast<uint16_t>(summ * 2);
      count = static_cast<uint8_t>(3 << shift++);
    }
  }
};

struct PpmdModel {
  // Allocates the model memory; false when it cannot be had.
  bool Start(int max_order, uint32_t memory_bytes, PpmdMemorySource source);
  // Starts the model from scratch (also what happens when the memory is full).
  void Restart();

  // --- coding steps of the current context (min_context) ---
  uint16_t& BinarySumm();  // escape estimate of the one-symbol context
  void BinaryHit(uint16_t& summ);
  void BinaryEscape(uint16_t& summ);
  void FirstStateHit();  // the most frequent symbol of a larger context
  void StateHit(uint32_t state);
  void EscapeFromAll();  // escape from a context whose symbols were all candidates
  // For a context reached by escape: the escape frequency and its estimator.
  SeeContext* MakeEscapeFrequency(unsigned* escape_frequency);
  // The states of the current context not masked yet, in list order, and their frequency total.
  int UnmaskedStates(uint32_t (&candidates)[256], uint32_t* total) const;
  void MaskedStateHit(SeeContext* see, uint32_t state);
  void MaskedEscape(SeeContext* see, unsigned scale, const uint32_t* candidates, int count);
  // Moves to the next shorter context with unmasked symbols; false after the shortest.
  bool EscapeToSuffix();
  // After a symbol was found: update the model and choose the next context.
  void AfterSymbol();

  bool IsMasked(uint8_t symbol) const { return char_mask[symbol] == mask_stamp; }
  void Mask(uint8_t symbol) { char_mask[symbol] = mask_stamp; }

  // --- field access by offset ---
  uint8_t* At(uint32_t offset) const { return heap.At(offset); }
  unsigned NumStats(uint32_t ctx) const { return *At(ctx + context_field::kNumStats); }
  unsigned SymbolCount(uint32_t ctx) const { return NumStats(ctx) + 1; }
  uint8_t& Flags(uint32_t ctx) const { return *At(ctx + context_field::kFlags); }
  unsigned SummFreq(uint32_t ctx) const { return Load16(At(ctx + context_field::kSummFreq)); }
  void SetSummFreq(uint32_t ctx, unsigned v) const {
    Store16(At(ctx + context_field::kSummFreq), static_cast<uint16_t>(v));
  }
  uint32_t Stats(uint32_t ctx) const { return Load32(At(ctx + context_field::kStats)); }
  uint32_t Suffix(uint32_t ctx) const { return Load32(At(ctx + context_field::kSuffix)); }
  static uint32_t OneState(uint32_t ctx) { return ctx + context_field::kOneState; }
  uint8_t Symbol(uint32_t s) const { return *At(s + state_field::kSymbol); }
  uint8_t& Freq(uint32_t s) const { return *At(s + state_field::kFreq); }
  uint32_t Successor(uint32_t s) const { return Load32(At(s + state_field::kSuccessor)); }
  void SetSuccessor(uint32_t s, uint32_t v) const { Store32(At(s + state_field::kSuccessor), v); }
  // Writes a whole state.
  void SetState(uint32_t s, uint8_t symbol, unsigned freq, uint32_t successor) const {
    *At(s + state_field::kSymbol) = symbol;
    Freq(s) = static_cast<uint8_t>(freq);
    SetSuccessor(s, successor);
  }

  PpmdHeap heap;
  int max_order = 0;
  uint32_t min_context = 0;
  uint32_t max_context = 0;
  uint32_t found_state = 0;  // 0 after an escape
  int order_fall = 0;
  int run_length = 0;
  int init_rl = 0;
  unsigned init_esc = 0;
  unsigned prev_success = 0;
  unsigned masked_count = 0;  // symbols masked in the context escaped from last
  uint8_t mask_stamp = 1;
  uint8_t char_mask[256] = {};
  uint16_t bin_summ[25][64] = {};
  SeeContext see[24][32] = {};
  SeeContext dummy_see = {};
  unsigned restarts = 0;  // how often the memory ran full

 private:
  void NextMaskStamp();
  void Rescale();
  void UpdateModel();
  uint32_t CreateSuccessors(bool skip, uint32_t state, uint32_t ctx);
  uint32_t ReduceOrder(uint32_t state, uint32_t ctx);
  void SetNumStats(uint32_t ctx, unsigned v) const { *At(ctx + context_field::kNumStats) = static_cast<uint8_t>(v); }
  void SetStats(uint32_t ctx, uint32_t v) const { Store32(At(ctx + context_field::kStats), v); }
  void SetSuffix(uint32_t ctx, uint32_t v) const { Store32(At(ctx + context_field::kSuffix), v); }
  // The steps of Rescale.
  void MoveFoundStateToFront();
  unsigned HalveFrequencies(unsigned* escape);
  bool DropUnseenStates(unsigned* escape);
  unsigned SuffixNumStats(uint32_t ctx) const;
};

}  // namespace quen::ppmd

namespace quen::ppmd {

// What a stream was made with; both sides must agree.
struct PpmdParameters {
  int max_order = 10;
  uint32_t memory_bytes = 10u << 20;
};

}  // namespace quen::ppmd
