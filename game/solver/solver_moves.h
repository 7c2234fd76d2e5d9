// The moves the search tries: each talon move reaches any card the stock can
// bring up, with the clicks it takes; applying a move also turns the card it
// uncovers and sends up the cards that are safe to send up.
#pragma once

#include <cstdint>

#include "game/solver/klondike_solver.h"
#include "game/solver/solver_position.h"

enum class CandidateKind : uint8_t {
  kTableauToFoundation,
  kTableauToTableau,
  kTalonToFoundation,
  kTalonToTableau,
  kFoundationToTableau
};

struct Candidate {
  CandidateKind kind;
  uint8_t from;      // tableau index, or the suit of a foundation
  uint8_t to;        // tableau index
  uint8_t count;     // cards of a tableau run
  uint8_t wasteTop;  // talon moves: the waste count at which the card is on top
  uint8_t clicks;    // talon moves: stock clicks to bring it there
  uint8_t recycled;  // talon moves: 1 when one of those clicks recycles the waste
  int8_t priority;
};

constexpr int kMaxCandidates = 192;

// Receives the actions of applied moves; null discards them.
struct ActionSink {
  SolverAction* actions;
  int capacity;
  int count = 0;
  void Add(SolverAction action) {
    if (count < capacity) actions[count] = action;
    ++count;
  }
};

// Every legal move, or only those that rarely lose a win by their absence:
// the narrow set leaves out splitting a run whose uncovered card cannot go up,
// and taking cards back from the foundations.
enum class MoveSet { kAll, kNarrow };
// Fills `out` best first; returns how many, or -1 when they do not fit.
int GenerateCandidates(const SolverPosition& p, Candidate* out, MoveSet set = MoveSet::kAll);
void ApplyCandidate(SolverPosition& p, const Candidate& c, ActionSink* sink);
// Turns uncovered cards and sends up every tableau top no other card can need.
void SendUpSafeCards(SolverPosition& p, ActionSink* sink);
// Every card face up and the talon empty: the rest goes up in rank order.
bool IsWonInEffect(const SolverPosition& p);
// Plays such a position out to the last card.
void FinishWon(SolverPosition& p, ActionSink* sink);
