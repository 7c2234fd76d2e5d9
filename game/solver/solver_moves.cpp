#include "game/solver/solver_moves.h"

namespace {

constexpr int8_t kStockPile = 1, kWastePile = 2, kFirstFoundationPile = 4, kFirstTableauPile = 10;

bool FitsFoundation(const SolverPosition& p, int value) {
  return p.foundation[SuitOfValue(value)] == RankOfValue(value);
}

bool FitsOn(int moving, int onto) {
  return RankOfValue(onto) == RankOfValue(moving) + 1 && IsBlackValue(onto) != IsBlackValue(moving);
}

bool TakesCard(const SolverPile& pile, int value) {
  return pile.count == 0 ? RankOfValue(value) == 12 : FitsOn(value, pile.cards[pile.count - 1]);
}

// No card left outside the foundations can ever need this one to lie on: the
// cards of the other colour one rank lower are home, and so are the cards of
// its own colour two ranks lower that those could have carried.
bool NothingNeeds(const SolverPosition& p, int value) {
  const int rank = RankOfValue(value), suit = SuitOfValue(value);
  if (rank <= 1) return true;
  const int otherA = IsBlackValue(value) ? 1 : 0, otherB = IsBlackValue(value) ? 2 : 3;
  const int sameColour = 3 - suit;  // clubs 0 <-> spades 3, diamonds 1 <-> hearts 2
  return p.foundation[otherA] >= rank && p.foundation[otherB] >= rank && p.foundation[sameColour] >= rank - 1;
}

// The foundation pile a card goes to: its suit's, or the first one holding nothing.
int FoundationPileFor(SolverPosition& p, int suit) {
  if (p.foundationSlot[suit] >= 0) return p.foundationSlot[suit];
  bool used[4] = {};
  for (int s = 0; s < 4; ++s)
    if (p.foundationSlot[s] >= 0) used[p.foundationSlot[s]] = true;
  int slot = 0;
  while (used[slot]) ++slot;
  p.foundationSlot[suit] = static_cast<int8_t>(slot);
  return slot;
}

void Emit(ActionSink* sink, SolverActionKind kind, int from, int to, int count) {
  if (sink) sink->Add({kind, static_cast<int8_t>(from), static_cast<int8_t>(to), static_cast<uint8_t>(count)});
}

void TurnUncovered(SolverPosition& p, int index, ActionSink* sink) {
  SolverPile& pile = p.tableau[index];
  if (pile.count > 0 && pile.count == pile.faceDown) {
    --pile.faceDown;
    Emit(sink, SolverActionKind::kTurnCard, kFirstTableauPile + index, 0, 0);
  }
}

void PutHome(SolverPosition& p, int value, int fromPile, ActionSink* sink) {
  const int suit = SuitOfValue(value);
  const int slot = FoundationPileFor(p, suit);
  ++p.foundation[suit];
  Emit(sink, SolverActionKind::kMoveCards, fromPile, kFirstFoundationPile + slot, 1);
}

int TakeFromTalon(SolverPosition& p, int wasteTop) {
  const int index = wasteTop - 1;
  const int value = p.talon[index];
  for (int i = index; i + 1 < p.talonCount; ++i) p.talon[i] = p.talon[i + 1];
  --p.talonCount;
  p.wasteCount = static_cast<uint8_t>(index);
  return value;
}

struct Adder {
  Candidate* out;
  int count = 0;
  bool overflow = false;
  void Add(const Candidate& c) {
    if (count == kMaxCandidates) {
      overflow = true;
      return;
    }
    out[count++] = c;
  }
};

Candidate Make(CandidateKind kind, int from, int to, int count, int priority) {
  return {kind, static_cast<uint8_t>(from),   static_cast<uint8_t>(to), static_cast<uint8_t>(count), 0, 0,
          0,    static_cast<int8_t>(priority)};
}

// The lowest card of the face-up run on top of a pile.
int RunStart(const SolverPile& pile) {
  int start = pile.count - 1;
  while (start > pile.faceDown && FitsOn(pile.cards[start], pile.cards[start - 1])) --start;
  return start;
}

// A King that an empty pile would help: in the talon, on its foundation, or
// face up above other cards. Emptying a pile pays off only when a King goes
// there next, and putting the move off until then loses nothing.
bool KingWantsRoom(const SolverPosition& p) {
  for (int k = 0; k < p.talonCount; ++k)
    if (RankOfValue(p.talon[k]) == 12) return true;
  for (int suit = 0; suit < 4; ++suit)
    if (p.foundation[suit] == 13) return true;
  for (const SolverPile& pile : p.tableau)
    for (int k = pile.faceDown > 0 ? pile.faceDown : 1; k < pile.count; ++k)
      if (RankOfValue(pile.cards[k]) == 12) return true;
  return false;
}

// The card could be moved now: anywhere in the talon, on top of its
// foundation, or in the face-up run on top of a pile.
bool Accessible(const SolverPosition& p, int value) {
  for (int k = 0; k < p.talonCount; ++k)
    if (p.talon[k] == value) return true;
  if (p.foundation[SuitOfValue(value)] == RankOfValue(value) + 1) return true;
  for (const SolverPile& pile : p.tableau)
    for (int k = RunStart(pile); k < pile.count && pile.count > 0; ++k)
      if (pile.cards[k] == value) return true;
  return false;
}

// A card may go onto this one (a tableau card of the other colour, one rank lower).
bool SomethingCanGoOn(const SolverPosition& p, int value) {
  const int rank = RankOfValue(value);
  if (rank == 0) return false;
  const int suits[2] = {IsBlackValue(value) ? 1 : 0, IsBlackValue(value) ? 2 : 3};
  for (int suit : suits)
    if (Accessible(p, (rank - 1) * 4 + suit)) return true;
  return false;
}

// Splitting a run of pile i below `start` pays off only if the card it uncovers
// is used next: something goes on it, or its own run moves on. Deferring the
// split to that moment loses nothing, so a split that cannot pay off now is left out.
bool SplitCanPayOff(const SolverPosition& p, int i, int start) {
  const SolverPile& pile = p.tableau[i];
  const int moving = pile.cards[start];
  const int twin = RankOfValue(moving) * 4 + (3 - SuitOfValue(moving));
  if (Accessible(p, twin)) return true;
  for (int k = RunStart(pile); k < start; ++k) {
    for (int j = 0; j < kSolverPiles; ++j) {
      if (j == i) continue;
      const SolverPile& target = p.tableau[j];
      if (target.count == 0 ? RankOfValue(pile.cards[k]) == 12 && k > 0
                            : FitsOn(pile.cards[k], target.cards[target.count - 1]))
        return true;
    }
  }
  return false;
}

void AddTableauMoves(const SolverPosition& p, Adder& adder, MoveSet set) {
  const bool roomWanted = KingWantsRoom(p);
  for (int i = 0; i < kSolverPiles; ++i) {
    const SolverPile& pile = p.tableau[i];
    if (pile.count == 0) continue;
    const int top = pile.cards[pile.count - 1];
    const bool uncovers = pile.count - 1 == pile.faceDown && pile.faceDown > 0;
    if (FitsFoundation(p, top)) adder.Add(Make(CandidateKind::kTableauToFoundation, i, 0, 1, uncovers ? 90 : 80));
    for (int start = RunStart(pile); start < pile.count; ++start) {
      const int moving = pile.cards[start];
      const int count = pile.count - start;
      int priority = 20;
      if (start == pile.faceDown && pile.faceDown > 0)
        priority = 70 + pile.faceDown;
      else if (start == 0 && !roomWanted)
        continue;
      else if (start == 0)
        priority = 40;
      else if (start > 0 && FitsFoundation(p, pile.cards[start - 1]))
        priority = 60;
      else if (set == MoveSet::kNarrow || !SplitCanPayOff(p, i, start))
        continue;
      bool emptyTried = false;
      for (int j = 0; j < kSolverPiles; ++j) {
        if (j == i) continue;
        const SolverPile& target = p.tableau[j];
        if (target.count == 0) {
          // A King already at the bottom of its pile gains nothing by moving; all empty piles are alike.
          if (emptyTried || start == 0 || RankOfValue(moving) != 12) continue;
          emptyTried = true;
        } else if (!FitsOn(moving, target.cards[target.count - 1])) {
          continue;
        }
        adder.Add(Make(CandidateKind::kTableauToTableau, i, j, count, priority));
      }
    }
  }
}

// Every tableau pile a single card may go onto; of the empty piles, which are all alike, the first.
template <typename Fn>
void ForEachPileTaking(const SolverPosition& p, int value, Fn add) {
  bool emptyTried = false;
  for (int j = 0; j < kSolverPiles; ++j) {
    const SolverPile& target = p.tableau[j];
    if (target.count == 0) {
      if (emptyTried) continue;
      emptyTried = true;
    }
    if (TakesCard(target, value)) add(j);
  }
}

void AddTalonMoves(const SolverPosition& p, Adder& adder) {
  if (p.talonCount == 0) return;
  bool seen[kTalonCards + 1] = {};
  auto addCard = [&](int wasteTop, int clicks, int recycled) {
    if (wasteTop == 0 || seen[wasteTop]) return;
    seen[wasteTop] = true;
    const int value = p.talon[wasteTop - 1];
    auto add = [&](CandidateKind kind, int to, int priority) {
      Candidate c = Make(kind, 0, to, 1, priority - (recycled ? 5 : 0));
      c.wasteTop = static_cast<uint8_t>(wasteTop);
      c.clicks = static_cast<uint8_t>(clicks);
      c.recycled = static_cast<uint8_t>(recycled);
      adder.Add(c);
    };
    if (FitsFoundation(p, value)) add(CandidateKind::kTalonToFoundation, 0, 60);
    ForEachPileTaking(p, value, [&](int j) { add(CandidateKind::kTalonToTableau, j, 50); });
  };
  int clicks = 0;
  int wasteTop = p.wasteCount;
  addCard(wasteTop, clicks, 0);
  while (wasteTop < p.talonCount) {
    wasteTop = wasteTop + p.drawCount < p.talonCount ? wasteTop + p.drawCount : p.talonCount;
    addCard(wasteTop, ++clicks, 0);
  }
  if (p.recyclesLeft == 0) return;
  ++clicks;  // the click on the empty stock that turns the waste over
  wasteTop = 0;
  while (wasteTop < p.talonCount) {
    wasteTop = wasteTop + p.drawCount < p.talonCount ? wasteTop + p.drawCount : p.talonCount;
    addCard(wasteTop, ++clicks, 1);
  }
}

void AddFoundationMoves(const SolverPosition& p, Adder& adder) {
  for (int suit = 0; suit < 4; ++suit) {
    if (p.foundation[suit] == 0) continue;
    const int value = (p.foundation[suit] - 1) * 4 + suit;
    SolverPosition without = p;
    --without.foundation[suit];
    if (NothingNeeds(without, value)) continue;  // it would only come straight back
    // As with a split: worth it only when a card can go on it next.
    if (!SomethingCanGoOn(without, value)) continue;
    ForEachPileTaking(p, value, [&](int j) { adder.Add(Make(CandidateKind::kFoundationToTableau, suit, j, 1, 10)); });
  }
}

}  // namespace

int GenerateCandidates(const SolverPosition& p, Candidate* out, MoveSet set) {
  Adder adder{out};
  AddTableauMoves(p, adder, set);
  AddTalonMoves(p, adder);
  if (set == MoveSet::kAll) AddFoundationMoves(p, adder);
  if (adder.overflow) return -1;
  // Insertion sort, best first; the lists are short and already nearly in order.
  for (int i = 1; i < adder.count; ++i) {
    const Candidate c = out[i];
    int j = i;
    while (j > 0 && out[j - 1].priority < c.priority) {
      out[j] = out[j - 1];
      --j;
    }
    out[j] = c;
  }
  return adder.count;
}

void ApplyCandidate(SolverPosition& p, const Candidate& c, ActionSink* sink) {
  switch (c.kind) {
    case CandidateKind::kTableauToFoundation: {
      SolverPile& pile = p.tableau[c.from];
      PutHome(p, pile.cards[--pile.count], kFirstTableauPile + c.from, sink);
      TurnUncovered(p, c.from, sink);
      break;
    }
    case CandidateKind::kTableauToTableau: {
      SolverPile& from = p.tableau[c.from];
      SolverPile& to = p.tableau[c.to];
      const int start = from.count - c.count;
      for (int k = 0; k < c.count; ++k) to.cards[to.count++] = from.cards[start + k];
      from.count = static_cast<uint8_t>(start);
      Emit(sink, SolverActionKind::kMoveCards, kFirstTableauPile + c.from, kFirstTableauPile + c.to, c.count);
      TurnUncovered(p, c.from, sink);
      break;
    }
    case CandidateKind::kTalonToFoundation:
    case CandidateKind::kTalonToTableau: {
      for (int k = 0; k < c.clicks; ++k) Emit(sink, SolverActionKind::kStockClick, kStockPile, 0, 0);
      if (c.recycled && p.recyclesLeft > 0) --p.recyclesLeft;
      const int value = TakeFromTalon(p, c.wasteTop);
      if (c.kind == CandidateKind::kTalonToFoundation) {
        PutHome(p, value, kWastePile, sink);
      } else {
        SolverPile& to = p.tableau[c.to];
        to.cards[to.count++] = static_cast<uint8_t>(value);
        Emit(sink, SolverActionKind::kMoveCards, kWastePile, kFirstTableauPile + c.to, 1);
      }
      break;
    }
    case CandidateKind::kFoundationToTableau: {
      const int suit = c.from;
      const int slot = p.foundationSlot[suit];
      const int value = (--p.foundation[suit]) * 4 + suit;
      if (p.foundation[suit] == 0) p.foundationSlot[suit] = -1;  // any Ace may take the empty pile now
      SolverPile& to = p.tableau[c.to];
      to.cards[to.count++] = static_cast<uint8_t>(value);
      Emit(sink, SolverActionKind::kMoveCards, kFirstFoundationPile + slot, kFirstTableauPile + c.to, 1);
      break;
    }
  }
}

void SendUpSafeCards(SolverPosition& p, ActionSink* sink) {
  for (int i = 0; i < kSolverPiles; ++i) TurnUncovered(p, i, sink);
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < kSolverPiles; ++i) {
      SolverPile& pile = p.tableau[i];
      if (pile.count == 0) continue;
      const int top = pile.cards[pile.count - 1];
      if (!FitsFoundation(p, top) || !NothingNeeds(p, top)) continue;
      --pile.count;
      PutHome(p, top, kFirstTableauPile + i, sink);
      TurnUncovered(p, i, sink);
      moved = true;
    }
  }
}

bool IsWonInEffect(const SolverPosition& p) {
  if (p.talonCount > 0) return false;
  for (const SolverPile& pile : p.tableau)
    if (pile.faceDown > 0) return false;
  return true;
}

void FinishWon(SolverPosition& p, ActionSink* sink) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = 0; i < kSolverPiles; ++i) {
      SolverPile& pile = p.tableau[i];
      if (pile.count == 0 || !FitsFoundation(p, pile.cards[pile.count - 1])) continue;
      const int top = pile.cards[--pile.count];
      PutHome(p, top, kFirstTableauPile + i, sink);
      moved = true;
    }
  }
}
