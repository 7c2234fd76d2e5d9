#include "game/solver/klondike_solver.h"

#include <chrono>

#include "game/solver/solver_moves.h"

namespace {

constexpr int kMaxDepth = 640;
constexpr int kMaxActions = 4096;
// The share of the budget the narrow search may use before the full one starts.
constexpr double kNarrowShare = 0.5;

uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  x ^= x >> 31;
  return x;
}

// Waste counts from which the stock brings up the same cards for the same
// recycles are one: having turned exactly one group is as having turned none,
// and with unlimited passes so is any whole number of groups, or the whole stock.
uint64_t CanonicalWasteCount(const SolverPosition& p) {
  const int w = p.wasteCount;
  if (w == p.drawCount) return 0;
  if (p.recyclesLeft == kUnlimitedRecycles && (w % p.drawCount == 0 || w == p.talonCount)) return 0;
  return static_cast<uint64_t>(w);
}

struct Fingerprint {
  uint64_t a;
  uint32_t b;
};

// Two independent hashes of the position; the piles are summed, so their order
// does not matter. The foundation slots only name piles and stay out.
Fingerprint FingerprintOf(const SolverPosition& p) {
  uint64_t a = 0, b = 0;
  for (const SolverPile& pile : p.tableau) {
    uint64_t h1 = 0xcbf29ce484222325ull ^ pile.faceDown, h2 = 0x84222325cbf29ce4ull + pile.faceDown;
    for (int k = 0; k < pile.count; ++k) {
      h1 = (h1 ^ (pile.cards[k] + 1u)) * 0x100000001b3ull;
      h2 = (h2 + pile.cards[k] + 7u) * 0x9e3779b97f4a7c15ull;
    }
    a += Mix(h1 ^ pile.count);
    b += Mix(h2 + 0x51ed27ull * pile.count);
  }
  uint64_t t1 = 0x9ae16a3b2f90404full, t2 = 0xc3a5c85c97cb3127ull;
  for (int k = 0; k < p.talonCount; ++k) {
    t1 = (t1 ^ (p.talon[k] + 1u)) * 0x100000001b3ull;
    t2 = (t2 + p.talon[k] + 3u) * 0x9e3779b97f4a7c15ull;
  }
  const uint64_t wasteCount = CanonicalWasteCount(p);
  const uint64_t rest = p.foundation[0] | p.foundation[1] << 4 | p.foundation[2] << 8 | p.foundation[3] << 12 |
                        uint64_t{p.talonCount} << 16 | wasteCount << 24 | uint64_t(uint8_t(p.recyclesLeft)) << 32;
  a += Mix(t1 ^ rest);
  b += Mix(t2 + Mix(rest));
  return {a, static_cast<uint32_t>(b ^ (b >> 32))};
}

struct TableEntry {
  uint64_t a;
  uint32_t b;
  uint32_t generation;  // entries of earlier solves count as empty
};

struct Frame {
  SolverPosition position;
  Candidate candidates[kMaxCandidates];
  int16_t count;
  int16_t next;
};

}  // namespace

struct SolverWorkspace {
  std::vector<TableEntry> table;
  uint64_t mask = 0;
  uint64_t used = 0;
  uint32_t generation = 0;
  std::vector<Frame> frames;
  std::vector<SolverAction> actions;

  // False when the position was seen before in this solve.
  bool Insert(const Fingerprint& f) {
    uint64_t slot = f.a & mask;
    for (;;) {
      TableEntry& e = table[slot];
      if (e.generation != generation) {
        e = {f.a, f.b, generation};
        ++used;
        return true;
      }
      if (e.a == f.a && e.b == f.b) return false;
      slot = (slot + 1) & mask;
    }
  }
  bool Full() const { return used * 4 >= table.size() * 3; }
};

void SolverWorkspaceDeleter::operator()(SolverWorkspace* workspace) const { delete workspace; }

SolverWorkspacePtr MakeSolverWorkspace(int tableBits) {
  SolverWorkspacePtr workspace(new SolverWorkspace);
  workspace->table.assign(size_t{1} << tableBits, TableEntry{0, 0, 0});
  workspace->mask = (uint64_t{1} << tableBits) - 1;
  workspace->frames.resize(kMaxDepth);
  workspace->actions.resize(kMaxActions);
  return workspace;
}

namespace {

bool IsWon(const SolverPosition& p) { return CardsHome(p) == 52 || IsWonInEffect(p); }

// The actions of the line: the root's own safe moves, each move with its
// consequences, then the cards that go up by themselves at the end.
bool WriteLine(SolverWorkspace& w, const SolverPosition& start, int depth, SolveResult& result) {
  ActionSink sink{w.actions.data(), static_cast<int>(w.actions.size())};
  SolverPosition p = start;
  SendUpSafeCards(p, &sink);
  for (int d = 0; d < depth; ++d) {
    const Frame& f = w.frames[d];
    ApplyCandidate(p, f.candidates[f.next - 1], &sink);
    SendUpSafeCards(p, &sink);
  }
  FinishWon(p, &sink);
  if (sink.count > sink.capacity || CardsHome(p) != 52) return false;
  result.actions.assign(w.actions.begin(), w.actions.begin() + sink.count);
  return true;
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

struct Limits {
  Clock::time_point deadline;
  uint64_t maxNodes;
  const std::atomic<bool>* cancel;
};

// One depth-first search over the move set; kLost means only that this set
// was exhausted.
SolveVerdict Search(SolverWorkspace& w, const SolverPosition& start, const Limits& limits, MoveSet set,
                    SolveResult& result) {
  if (++w.generation == 0) {  // after four billion searches the stamps wrap: start clean
    for (TableEntry& e : w.table) e.generation = 0;
    w.generation = 1;
  }
  w.used = 0;

  Frame& root = w.frames[0];
  root.position = start;
  SendUpSafeCards(root.position, nullptr);
  if (IsWon(root.position)) return WriteLine(w, start, 0, result) ? SolveVerdict::kWon : SolveVerdict::kUnknown;
  w.Insert(FingerprintOf(root.position));
  root.count = static_cast<int16_t>(GenerateCandidates(root.position, root.candidates, set));
  root.next = 0;
  bool complete = root.count >= 0;  // a proven loss needs every move of every position tried
  if (root.count < 0) root.count = 0;

  int depth = 0;
  while (depth >= 0) {
    Frame& f = w.frames[depth];
    if (f.next >= f.count) {
      --depth;
      continue;
    }
    const Candidate& c = f.candidates[f.next++];
    if ((++result.nodes & 1023) == 0) {
      if (Clock::now() > limits.deadline || (limits.cancel && limits.cancel->load(std::memory_order_relaxed)))
        return SolveVerdict::kUnknown;
    }
    if (result.nodes >= limits.maxNodes || w.Full()) return SolveVerdict::kUnknown;
    if (depth + 1 >= kMaxDepth) {
      complete = false;
      continue;
    }
    Frame& child = w.frames[depth + 1];
    child.position = f.position;
    ApplyCandidate(child.position, c, nullptr);
    SendUpSafeCards(child.position, nullptr);
    if (IsWon(child.position))
      return WriteLine(w, start, depth + 1, result) ? SolveVerdict::kWon : SolveVerdict::kUnknown;
    if (!w.Insert(FingerprintOf(child.position))) continue;
    child.count = static_cast<int16_t>(GenerateCandidates(child.position, child.candidates, set));
    child.next = 0;
    if (child.count < 0) {
      complete = false;
      child.count = 0;
    }
    ++depth;
  }
  return complete ? SolveVerdict::kLost : SolveVerdict::kUnknown;
}

}  // namespace

SolveResult SolvePosition(SolverWorkspace& w, const SolverPosition& start, const SolveBudget& budget) {
  const Clock::time_point began = Clock::now();
  const auto seconds = [](double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  };
  SolveResult result;
  // Most wins lie within the narrow moves, where the search is far smaller; a
  // loss is proven only by the search over every move, which gets the rest.
  const Limits narrow{began + seconds(budget.maxSeconds * kNarrowShare),
                      static_cast<uint64_t>(static_cast<double>(budget.maxNodes) * kNarrowShare), budget.cancel};
  if (Search(w, start, narrow, MoveSet::kNarrow, result) == SolveVerdict::kWon) {
    result.verdict = SolveVerdict::kWon;
    return result;
  }
  const Limits all{began + seconds(budget.maxSeconds), budget.maxNodes, budget.cancel};
  result.verdict = Search(w, start, all, MoveSet::kAll, result);
  if (result.verdict != SolveVerdict::kWon) result.actions.clear();
  return result;
}
