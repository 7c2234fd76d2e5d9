/*
 * Answers a request for a hint by going on along the remembered winning line, else by asking the
 * solver for a new one, else by ranking the legal moves itself. The line is kept beside the
 * position its next action expects. PlayAction moves that position on with each hint, so the line
 * is reused only while the table matches it.
 */
#include "game/hint/hint.h"

#include "game/solver/solver_moves.h"

namespace {

// The first action of the best-ranked move, or of the safe moves it starts with.
bool FirstActionOfBestMove(const SolverPosition& position, SolverAction& action) {
  SolverAction actions[64];
  ActionSink sink{actions, 64};
  SolverPosition p = position;
  SendUpSafeCards(p, &sink);
  // The ranked candidates matter only when no safe card goes up; the best one is played on the
  // copy just to learn its first action.
  if (sink.count == 0) {
    Candidate candidates[kMaxCandidates];
    const int count = GenerateCandidates(p, candidates);
    if (count <= 0) return false;
    ApplyCandidate(p, candidates[0], &sink);
  }
  action = actions[0];
  return sink.count > 0;
}

// Any recycle count but zero allows another pass. PlayAction lowers only positive counts, so a
// negative one never runs out.
bool StockCanTurn(const SolverPosition& p) {
  if (p.talonCount == 0) return false;
  return p.wasteCount < p.talonCount || p.recyclesLeft != 0;
}

// Needs an action left in the line. `expected` is moved past the action handed out, so the next
// hint goes on only if the table then shows it played.
Hint NextOfLine(HintMemory& memory) {
  Hint hint;
  hint.kind = HintKind::kAction;
  hint.followsWinningLine = true;
  hint.action = memory.line[memory.next++];
  PlayAction(memory.expected, hint.action);
  return hint;
}

int8_t SuitOnSlot(const SolverPosition& p, int slot) {
  for (int suit = 0; suit < 4; ++suit)
    if (p.foundationSlot[suit] == slot) return static_cast<int8_t>(suit);
  return -1;
}

}  // namespace

void PlayAction(SolverPosition& p, const SolverAction& action) {
  if (action.kind == SolverActionKind::kStockClick) {
    if (p.wasteCount < p.talonCount) {
      // The last turn may be short: drawing three with 22 of 24 cards in the waste gives 24, not
      // 25.
      p.wasteCount =
          static_cast<uint8_t>(p.wasteCount + p.drawCount < p.talonCount ? p.wasteCount + p.drawCount : p.talonCount);
    } else if (p.recyclesLeft != 0) {
      // Waste and stock share one array, so moving the border back to 0 makes every card stock
      // again in the same order.
      p.wasteCount = 0;
      if (p.recyclesLeft > 0) --p.recyclesLeft;
    }
    return;
  }
  if (action.kind == SolverActionKind::kTurnCard) {
    SolverPile& pile = p.tableau[action.from - 10];
    if (pile.faceDown > 0 && pile.faceDown == pile.count) --pile.faceDown;
    return;
  }
  uint8_t moving[kMaxPileCards] = {};
  int count = 0;
  if (action.from == 2) {
    if (p.wasteCount == 0) return;
    moving[count++] = p.talon[p.wasteCount - 1];
    // Closes the gap: with a waste of 3 in a talon of 10, index 2 goes and indexes 3 to 9 move
    // down one.
    for (int i = p.wasteCount - 1; i + 1 < p.talonCount; ++i) p.talon[i] = p.talon[i + 1];
    --p.talonCount;
    --p.wasteCount;
  } else if (action.from >= 4 && action.from <= 7) {
    const int suit = SuitOnSlot(p, action.from - 4);
    if (suit < 0 || p.foundation[suit] == 0) return;
    // A card value is rank * 4 + suit: five cards of suit 2 drop to four, and the card taken off
    // is 4 * 4 + 2 = 18.
    moving[count++] = static_cast<uint8_t>((--p.foundation[suit]) * 4 + suit);
    if (p.foundation[suit] == 0) p.foundationSlot[suit] = -1;
  } else {
    SolverPile& pile = p.tableau[action.from - 10];
    for (int k = pile.count - action.count; k < pile.count; ++k) moving[count++] = pile.cards[k];
    pile.count = static_cast<uint8_t>(pile.count - action.count);
  }
  if (count == 0) return;
  if (action.to >= 4 && action.to <= 7) {
    const int suit = SuitOfValue(moving[0]);
    ++p.foundation[suit];
    p.foundationSlot[suit] = static_cast<int8_t>(action.to - 4);
  } else {
    SolverPile& pile = p.tableau[action.to - 10];
    for (int k = 0; k < count; ++k) pile.cards[pile.count++] = moving[k];
  }
}

// Compares cards only up to each count, because PlayAction leaves old values behind the end of a
// shortened pile or talon.
bool SamePosition(const SolverPosition& a, const SolverPosition& b) {
  for (int i = 0; i < kSolverPiles; ++i) {
    const SolverPile &x = a.tableau[i], &y = b.tableau[i];
    if (x.count != y.count || x.faceDown != y.faceDown) return false;
    for (int k = 0; k < x.count; ++k)
      if (x.cards[k] != y.cards[k]) return false;
  }
  for (int suit = 0; suit < 4; ++suit)
    if (a.foundation[suit] != b.foundation[suit]) return false;
  if (a.talonCount != b.talonCount || a.wasteCount != b.wasteCount || a.recyclesLeft != b.recyclesLeft) return false;
  for (int k = 0; k < a.talonCount; ++k)
    if (a.talon[k] != b.talon[k]) return false;
  return true;
}

Hint HintFor(SolverWorkspace& workspace, const SolverPosition& position, const SolveBudget& budget,
             HintMemory* memory) {
  if (memory && memory->next < memory->line.size() && SamePosition(position, memory->expected))
    return NextOfLine(*memory);
  Hint hint;
  const SolveResult result = SolvePosition(workspace, position, budget);
  if (result.verdict == SolveVerdict::kWon && !result.actions.empty()) {
    HintMemory fresh{result.actions, 0, position};
    if (!memory) return NextOfLine(fresh);
    *memory = std::move(fresh);
    return NextOfLine(*memory);
  }
  if (memory) *memory = HintMemory();
  // Any verdict but kLost leaves this false, and a move is looked for in either case.
  hint.provenLost = result.verdict == SolveVerdict::kLost;
  if (FirstActionOfBestMove(position, hint.action)) {
    hint.kind = HintKind::kAction;
  } else if (StockCanTurn(position)) {
    hint.kind = HintKind::kAction;
    hint.action = {SolverActionKind::kStockClick, 1, 0, 0};
  }
  return hint;
}
