#include "game/solver/klondike_solver.h"

#include <algorithm>
#include <chrono>

#include "game/solver/solver_moves.h"

namespace {

constexpr int kMaxDepth = 640;
constexpr int kMaxActions = 4096;
// The shares of the budget the narrow search, and then the beam, may use up
// before the full search starts.
constexpr double kNarrowShare = 0.05;
constexpr double kBeamShare = 0.3;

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

// Random keys for each card at each place of a pile or of the talon, two
// independent sets: a pile's hashes are sums of its cards' keys.
struct CardKeys {
  uint64_t a[kTalonCards][52];
  uint64_t b[kTalonCards][52];
};
constexpr CardKeys MakeCardKeys() {
  CardKeys keys{};
  uint64_t state = 0x2545f4914f6cdd1dull;
  const auto next = [&state] {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  };
  for (int k = 0; k < kTalonCards; ++k)
    for (int v = 0; v < 52; ++v) {
      keys.a[k][v] = next();
      keys.b[k][v] = next();
    }
  return keys;
}
constexpr CardKeys kCardKeys = MakeCardKeys();

// Two independent hashes of the position; the piles are summed, so their order
// does not matter. The foundation slots only name piles and stay out.
Fingerprint FingerprintOf(const SolverPosition& p) {
  uint64_t a = 0, b = 0;
  for (const SolverPile& pile : p.tableau) {
    uint64_t h1 = pile.faceDown, h2 = uint64_t{pile.faceDown} << 32 | pile.count;
    for (int k = 0; k < pile.count; ++k) {
      h1 += kCardKeys.a[k][pile.cards[k]];
      h2 += kCardKeys.b[k][pile.cards[k]];
    }
    a += Mix(h1 ^ pile.count);
    b += Mix(h2 + 0x51ed27ull);
  }
  uint64_t t1 = 0x9ae16a3b2f90404full, t2 = 0xc3a5c85c97cb3127ull;
  for (int k = 0; k < p.talonCount; ++k) {
    t1 += kCardKeys.b[kTalonCards - 1 - k][p.talon[k]];
    t2 += kCardKeys.a[kTalonCards - 1 - k][p.talon[k]];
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

// The beam keeps the best kBeamWidth positions of each depth.
constexpr int kBeamWidth = 256;
struct BeamStep {
  int32_t parent;  // index in the previous depth's beam
  Candidate move;
};
struct BeamChild {
  int32_t score;
  Fingerprint fingerprint;
  BeamStep step;
};

}  // namespace

struct SolverWorkspace {
  std::vector<TableEntry> table;
  uint64_t mask = 0;
  uint64_t used = 0;
  uint32_t generation = 0;
  std::vector<Frame> frames;
  std::vector<SolverAction> actions;
  std::vector<Candidate> line;          // the moves of a winning line, first first
  std::vector<SolverPosition> beam[2];  // this depth's positions and the next one's
  std::vector<BeamChild> children;      // every new child of one depth
  std::vector<BeamStep> steps;          // kBeamWidth per depth: how each position was reached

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
  bool Contains(const Fingerprint& f) const {
    for (uint64_t slot = f.a & mask;; slot = (slot + 1) & mask) {
      const TableEntry& e = table[slot];
      if (e.generation != generation) return false;
      if (e.a == f.a && e.b == f.b) return true;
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
  workspace->line.resize(kMaxDepth);
  for (auto& b : workspace->beam) b.resize(kBeamWidth);
  workspace->children.resize(size_t{kBeamWidth} * kMaxCandidates);
  workspace->steps.resize(size_t{kBeamWidth} * kMaxDepth);
  return workspace;
}

namespace {

bool IsWon(const SolverPosition& p) { return CardsHome(p) == 52 || IsWonInEffect(p); }

// The actions of the line: the root's own safe moves, each move with its
// consequences, then the cards that go up by themselves at the end.
bool WriteMoves(SolverWorkspace& w, const SolverPosition& start, int depth, SolveResult& result) {
  ActionSink sink{w.actions.data(), static_cast<int>(w.actions.size())};
  SolverPosition p = start;
  SendUpSafeCards(p, &sink);
  for (int d = 0; d < depth; ++d) {
    ApplyCandidate(p, w.line[d], &sink);
    SendUpSafeCards(p, &sink);
  }
  FinishWon(p, &sink);
  if (sink.count > sink.capacity || CardsHome(p) != 52) return false;
  result.actions.assign(w.actions.begin(), w.actions.begin() + sink.count);
  return true;
}

// The line of the depth-first search: the move each frame is trying.
bool WriteLine(SolverWorkspace& w, const SolverPosition& start, int depth, SolveResult& result) {
  for (int d = 0; d < depth; ++d) w.line[d] = w.frames[d].candidates[w.frames[d].next - 1];
  return WriteMoves(w, start, depth, result);
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

struct Limits {
  Clock::time_point deadline;
  uint64_t maxNodes;
  const std::atomic<bool>* cancel;
};

bool OutOfTime(const Limits& limits) {
  return Clock::now() > limits.deadline || (limits.cancel && limits.cancel->load(std::memory_order_relaxed));
}

// Empties the position table for a new search.
void NewGeneration(SolverWorkspace& w) {
  if (++w.generation == 0) {  // after four billion searches the stamps wrap: start clean
    for (TableEntry& e : w.table) e.generation = 0;
    w.generation = 1;
  }
  w.used = 0;
}

// How promising a position looks: cards turned and cards home count most.
int32_t ScoreOf(const SolverPosition& p) {
  int32_t score = 10 * CardsHome(p) - p.talonCount;
  for (const SolverPile& pile : p.tableau) {
    score -= 8 * pile.faceDown;
    if (pile.count == 0) score += 2;
  }
  return score;
}

// Keeps only the most promising positions of each depth. It finds most wins far
// sooner than the depth-first search, whose early choices can hold it in a lost
// part of the tree for millions of positions, but it proves nothing else.
bool BeamSearch(SolverWorkspace& w, const SolverPosition& start, const Limits& limits, SolveResult& result) {
  NewGeneration(w);
  SolverPosition* now = w.beam[0].data();
  SolverPosition* next = w.beam[1].data();
  now[0] = start;
  SendUpSafeCards(now[0], nullptr);
  if (IsWon(now[0])) return WriteMoves(w, start, 0, result);
  w.Insert(FingerprintOf(now[0]));
  Candidate candidates[kMaxCandidates];
  int width = 1;
  for (int depth = 0; depth + 1 < kMaxDepth && width > 0; ++depth) {
    int childCount = 0;
    for (int i = 0; i < width; ++i) {
      const int count = GenerateCandidates(now[i], candidates, MoveSet::kAll);
      for (int k = 0; k < count; ++k) {
        if ((++result.nodes & 1023) == 0 && OutOfTime(limits)) return false;
        if (result.nodes >= limits.maxNodes || w.Full()) return false;
        SolverPosition child = now[i];
        ApplyCandidate(child, candidates[k], nullptr);
        SendUpSafeCards(child, nullptr);
        if (IsWon(child)) {
          w.line[depth] = candidates[k];
          for (int d = depth - 1, at = i; d >= 0; --d) {
            const BeamStep& step = w.steps[static_cast<size_t>(d) * kBeamWidth + at];
            w.line[d] = step.move;
            at = step.parent;
          }
          return WriteMoves(w, start, depth + 1, result);
        }
        const Fingerprint f = FingerprintOf(child);
        if (w.Contains(f)) continue;
        w.children[childCount++] = {ScoreOf(child), f, {i, candidates[k]}};
      }
    }
    BeamChild* children = w.children.data();
    if (childCount > kBeamWidth) {
      std::nth_element(children, children + kBeamWidth, children + childCount,
                       [](const BeamChild& x, const BeamChild& y) { return x.score > y.score; });
      childCount = kBeamWidth;
    }
    int kept = 0;
    for (int c = 0; c < childCount; ++c) {
      if (!w.Insert(children[c].fingerprint)) continue;  // reached twice at this depth
      const BeamStep& step = children[c].step;
      next[kept] = now[step.parent];
      ApplyCandidate(next[kept], step.move, nullptr);
      SendUpSafeCards(next[kept], nullptr);
      w.steps[static_cast<size_t>(depth) * kBeamWidth + kept] = step;
      ++kept;
    }
    std::swap(now, next);
    width = kept;
  }
  return false;
}

// One depth-first search over the move set; kLost means only that this set
// was exhausted.
SolveVerdict Search(SolverWorkspace& w, const SolverPosition& start, const Limits& limits, MoveSet set,
                    SolveResult& result) {
  NewGeneration(w);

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
      if (OutOfTime(limits)) return SolveVerdict::kUnknown;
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
  const auto share = [&](double s) {
    const auto seconds = std::chrono::duration<double>(budget.maxSeconds * s);
    const uint64_t nodes = s >= 1 ? budget.maxNodes : static_cast<uint64_t>(static_cast<double>(budget.maxNodes) * s);
    return Limits{began + std::chrono::duration_cast<Clock::duration>(seconds), nodes, budget.cancel};
  };
  SolveResult result;
  // Most wins lie within the narrow moves, where the search is far smaller and
  // done in a few thousand positions. The wins it misses the beam mostly finds;
  // a loss is proven only by the search over every move, which gets the rest.
  if (Search(w, start, share(kNarrowShare), MoveSet::kNarrow, result) == SolveVerdict::kWon ||
      BeamSearch(w, start, share(kBeamShare), result)) {
    result.verdict = SolveVerdict::kWon;
    return result;
  }
  result.verdict = Search(w, start, share(1.0), MoveSet::kAll, result);
  if (result.verdict != SolveVerdict::kWon) result.actions.clear();
  return result;
}
