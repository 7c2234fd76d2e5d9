// Growing the context tree after each symbol: new contexts for the symbol
// just seen, the symbol added to every context that escaped, and a restart
// when the model memory is full.
#include <cstring>

#include "graphics/ppmd/ppmd_model.h"

namespace quen::ppmd {
namespace {

// The state of `symbol` in a context with several symbols, or 0 if it has none.
uint32_t FindState(const PpmdModel& m, uint32_t ctx, uint8_t symbol) {
  uint32_t s = m.Stats(ctx);
  for (unsigned i = m.SymbolCount(ctx); i != 0; --i, s += kStateSize) {
    if (m.Symbol(s) == symbol) return s;
  }
  return 0;
}

}  // namespace

// Creates the chain of one-symbol contexts that the text after the current
// symbol calls for, from the first shorter context that already has a real
// successor; returns the longest new context (0 when memory is full).
uint32_t PpmdModel::CreateSuccessors(bool skip, uint32_t s1, uint32_t ctx) {
  const uint32_t up_branch = Successor(found_state);
  const uint8_t symbol = Symbol(found_state);
  uint32_t pending[kMaxSupportedOrder + 1];
  unsigned count = 0;
  // `pending` collects the states whose successor must become a new context, longest context
  // first. With `skip` the caller links found_state itself.
  if (!skip) pending[count++] = found_state;

  while (Suffix(ctx)) {
    ctx = Suffix(ctx);
    uint32_t s;
    // The caller has already found and raised this state in the first suffix, so it is neither
    // searched for nor counted again.
    if (s1) {
      s = s1;
      s1 = 0;
    } else if (NumStats(ctx) != 0) {
      s = FindState(*this, ctx, symbol);
      if (!s) return 0;
      // Stopping at 115 keeps these side updates below kMaxFreq, so they never call for a Rescale.
      if (Freq(s) < kMaxFreq - 9) {
        ++Freq(s);
        SetSummFreq(ctx, SummFreq(ctx) + 1);
      }
    } else {
      s = OneState(ctx);
      Freq(s) = static_cast<uint8_t>(Freq(s) + (SuffixNumStats(ctx) == 0 && Freq(s) < 24));
    }
    uint32_t successor = Successor(s);
    // States still waiting for a context share the text position up_branch. A different successor
    // is an existing context, which becomes the suffix of the new chain.
    if (successor != up_branch) {
      ctx = successor;
      break;
    }
    if (count == kMaxSupportedOrder + 1) return 0;
    pending[count++] = s;
  }
  if (count == 0) return ctx;

  const uint8_t up_symbol = *At(up_branch);
  const uint8_t flags =
      static_cast<uint8_t>((HighSymbolFlag(symbol) ? kFlagHighPrevious : 0) + HighSymbolFlag(up_symbol));
  unsigned up_freq;
  if (NumStats(ctx) == 0) {
    up_freq = Freq(OneState(ctx));
  } else {
    uint32_t s = FindState(*this, ctx, up_symbol);
    if (!s) return 0;
    // Scales the symbol's share in the shorter context to a small start value. Frequency 5 in a
    // total of 20 with ns = 3 gives cf = 4, s0 = 13 and a result of 2; frequency 21 in 30 with ns
    // = 2 gives 20, 8 and 5.
    unsigned cf = Freq(s) - 1u;
    unsigned s0 = SummFreq(ctx) - NumStats(ctx) - cf;
    if (s0 == 0) s0 = 1;
    up_freq = 1 + ((2 * cf <= s0) ? (5 * cf > s0) : ((cf + 2 * s0 - 3) / s0));
  }

  // Works from the shortest context to the longest, so that each new one has its suffix ready. All
  // predict the symbol stored at up_branch and point to the text after it.
  do {
    uint32_t created = heap.AllocContext();
    if (!created) return 0;
    SetNumStats(created, 0);
    Flags(created) = flags;
    SetState(OneState(created), up_symbol, up_freq, up_branch + 1);
    SetSuffix(created, ctx);
    SetSuccessor(pending[--count], created);
    ctx = created;
  } while (count != 0);
  return ctx;
}

// For a symbol without a successor: links it and the shorter contexts that
// have none to the text, and returns the context to continue from.
uint32_t PpmdModel::ReduceOrder(uint32_t s1, uint32_t ctx) {
  const uint32_t first = ctx;
  const uint32_t up_branch = heap.text;
  const uint8_t symbol = Symbol(found_state);
  SetSuccessor(found_state, up_branch);
  ++order_fall;
  uint32_t s;
  for (;;) {
    if (s1) {
      ctx = Suffix(ctx);
      s = s1;
      s1 = 0;
    } else {
      if (!Suffix(ctx)) return ctx;
      ctx = Suffix(ctx);
      if (NumStats(ctx) != 0) {
        s = FindState(*this, ctx, symbol);
        if (!s) return 0;
        if (Freq(s) < kMaxFreq - 9) {
          Freq(s) = static_cast<uint8_t>(Freq(s) + 2);
          SetSummFreq(ctx, SummFreq(ctx) + 2);
        }
      } else {
        s = OneState(ctx);
        Freq(s) = static_cast<uint8_t>(Freq(s) + (Freq(s) < 32));
      }
    }
    if (Successor(s)) break;
    SetSuccessor(s, up_branch);
    ++order_fall;
  }
  // The successor is still a text position, so its contexts are built now. CreateSuccessors reads
  // the symbol and position from found_state, which is therefore swapped for the call.
  if (Successor(s) <= up_branch) {
    uint32_t coded = found_state;
    found_state = s;
    SetSuccessor(s, CreateSuccessors(false, 0, ctx));
    found_state = coded;
  }
  // UpdateModel is about to bring order_fall to 0, so the state can point to the context directly
  // and the text byte just written is given back.
  if (order_fall == 1 && first == max_context) {
    SetSuccessor(found_state, Successor(s));
    --heap.text;
  }
  return Successor(s);
}

void PpmdModel::UpdateModel() {
  const uint32_t fs = found_state;
  const uint8_t symbol = Symbol(fs);
  const unsigned freq = Freq(fs);
  uint32_t min_successor = Successor(fs);
  uint32_t s = 0;

  uint32_t suffix = Suffix(min_context);
  // A symbol that is still rare here is also strengthened in the next shorter context; `s` then
  // spares the callees a second search.
  if (freq < kMaxFreq / 4 && suffix) {
    if (NumStats(suffix) == 0) {
      s = OneState(suffix);
      if (Freq(s) < 32) ++Freq(s);
    } else {
      s = FindState(*this, suffix, symbol);
      if (!s) return Restart();
      if (s != Stats(suffix) && Freq(s) >= Freq(s - kStateSize)) {
        std::swap_ranges(At(s), At(s) + kStateSize, At(s - kStateSize));
        s -= kStateSize;
      }
      if (Freq(s) < kMaxFreq - 9) {
        Freq(s) = static_cast<uint8_t>(Freq(s) + 2);
        SetSummFreq(suffix, SummFreq(suffix) + 2);
      }
    }
  }

  // AfterSymbol has dealt with successors that are contexts, so this one is a text position. Only
  // max_context is set; AfterSymbol copies it to min_context.
  if (order_fall == 0 && min_successor) {
    uint32_t created = CreateSuccessors(true, s, min_context);
    SetSuccessor(fs, created);
    if (!created) return Restart();
    max_context = created;
    return;
  }

  *At(heap.text++) = symbol;
  // The text grows up towards units_start, and meeting it means the memory is full. Until a
  // context exists, the states added below point to this position.
  uint32_t max_successor = heap.text;
  if (heap.text >= heap.units_start) return Restart();
  *At(heap.text) = 0;

  if (!min_successor) {
    min_successor = ReduceOrder(s, min_context);
  } else if (min_successor < heap.units_start) {
    min_successor = CreateSuccessors(false, s, min_context);
  }
  if (!min_successor) return Restart();

  // At full order the new states link straight to the next context, so the text byte is dropped.
  // If nothing was escaped from, ReduceOrder has done that where it applies.
  if (--order_fall == 0) {
    max_successor = min_successor;
    heap.text -= (max_context != min_context);
  }

  const uint8_t flag = HighSymbolFlag(symbol);
  const unsigned ns = NumStats(min_context);
  // The weight of the other symbols in min_context. It matters only if the loop runs, that is
  // after an escape.
  const unsigned s0 = SummFreq(min_context) - ns - freq;
  for (uint32_t ctx = max_context; ctx != min_context; ctx = Suffix(ctx)) {
    unsigned ns1 = NumStats(ctx);
    if (ns1 != 0) {
      // A unit holds two states, so an even symbol count means a full list: ns1 = 3 is four states
      // in two units.
      if (ns1 & 1) {
        uint32_t grown = heap.ExpandUnits(Stats(ctx), (ns1 + 1) >> 1);
        if (!grown) return Restart();
        SetStats(ctx, grown);
      }
      SetSummFreq(ctx, SummFreq(ctx) + (3 * ns1 + 1 < ns));
    } else {
      uint32_t list = heap.AllocUnits(1);
      if (!list) return Restart();
      // The single state lies over the total and list fields, so it has to be copied out before
      // they are written.
      std::memcpy(At(list), At(OneState(ctx)), kStateSize);
      SetStats(ctx, list);
      uint8_t& f = Freq(list);
      f = f < kMaxFreq / 4 - 1 ? static_cast<uint8_t>(f * 2) : static_cast<uint8_t>(kMaxFreq - 4);
      SetSummFreq(ctx, f + init_esc + (ns > 2));
    }
    unsigned cf = 2 * freq * (SummFreq(ctx) + 6);
    unsigned sf = s0 + SummFreq(ctx);
    // The start frequency, 1 to 7, follows the symbol's share in min_context. With freq 4, a total
    // of 10 and s0 = 20, cf is 128 and sf 30: below 180, so the result is 3 and the total grows by
    // 4.
    if (cf < 6 * sf) {
      cf = 1 + (cf > sf) + (cf >= 4 * sf);
      SetSummFreq(ctx, SummFreq(ctx) + 4);
    } else {
      cf = 4 + (cf > 9 * sf) + (cf > 12 * sf) + (cf > 15 * sf);
      SetSummFreq(ctx, SummFreq(ctx) + cf);
    }
    SetState(Stats(ctx) + (ns1 + 1) * kStateSize, symbol, cf, max_successor);
    Flags(ctx) |= flag;
    SetNumStats(ctx, ns1 + 1);
  }
  max_context = min_context = min_successor;
}

}  // namespace quen::ppmd
