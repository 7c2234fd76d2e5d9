// The hint: the next action of a winning line from the table's position when
// the solver finds one, else the most promising legal move.
#pragma once

#include <vector>

#include "game/solver/klondike_solver.h"

enum class HintKind {
  kAction,      // `action` is worth doing
  kNoMoveLeft,  // nothing on the table can move, and the stock gives nothing
};

struct Hint {
  HintKind kind = HintKind::kNoMoveLeft;
  SolverAction action{};
  bool followsWinningLine = false;
  bool provenLost = false;  // no line from here wins
};

// The winning line of the last hint, so that a player who follows the hints
// is led along one line instead of between lines that the solver finds anew.
struct HintMemory {
  std::vector<SolverAction> line;
  size_t next = 0;
  SolverPosition expected;  // the position the line's next action is played from
};

Hint HintFor(SolverWorkspace& workspace, const SolverPosition& position, const SolveBudget& budget,
             HintMemory* memory = nullptr);

// The position after one action, as the table would play it.
void PlayAction(SolverPosition& p, const SolverAction& action);
bool SamePosition(const SolverPosition& a, const SolverPosition& b);
