// A thoughtful Klondike solver: it sees the face-down cards and decides whether
// a position can be won, returning the game actions of a winning line.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/solver/solver_position.h"

// One thing a player does at the table, named by the game's pile ids
// (1 stock, 2 waste, 4-7 foundations, 10-16 tableau).
enum class SolverActionKind : uint8_t {
  kStockClick,  // turn cards, or recycle the waste when the stock is empty
  kMoveCards,   // `count` cards from the top of `from` onto `to`
  kTurnCard,    // press the face-down top card of `from`
};
struct SolverAction {
  SolverActionKind kind;
  int8_t from;
  int8_t to;
  uint8_t count;
};

enum class SolveVerdict { kWon, kLost, kUnknown };

struct SolveBudget {
  uint64_t maxNodes = 2'000'000;
  double maxSeconds = 1.0;
  const std::atomic<bool>* cancel = nullptr;  // set by another thread to stop early
};

struct SolveResult {
  SolveVerdict verdict = SolveVerdict::kUnknown;
  std::vector<SolverAction> actions;  // a won position only: every action to the last card home
  uint64_t nodes = 0;
};

struct SolverWorkspace;
struct SolverWorkspaceDeleter {
  void operator()(SolverWorkspace* workspace) const;
};
using SolverWorkspacePtr = std::unique_ptr<SolverWorkspace, SolverWorkspaceDeleter>;

// The search's memory, made once and reused: the position table (2^tableBits
// entries of 16 bytes, at most three quarters filled) and the search stack.
SolverWorkspacePtr MakeSolverWorkspace(int tableBits = 21);

// Won: `actions` replayed on the position win it. Lost: every reachable position
// was tried. Unknown: the budget, the table or the stack ran out first.
SolveResult SolvePosition(SolverWorkspace& workspace, const SolverPosition& start, const SolveBudget& budget);
