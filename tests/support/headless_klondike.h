// Klondike without a window, for tests and benchmarks: the table's window
// services and the shell are recording doubles (no window surface, so nothing is
// drawn and the fly animation does not wait), the piles lie on a fixed table size,
// and the gestures are mouse messages of the table at points on the cards.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "cards/card_region.h"
#include "tests/support/recording_shell_hooks.h"
#include "tests/support/recording_window_system.h"

struct HeadlessKlondike {
  RecordedWindowSystem* windows;
  RecordedShell* shell;
};

// The piles on an empty table, no deal (for positions laid out by hand).
HeadlessKlondike StartHeadlessTable(int32_t options);
// The piles and a deal from the shared generator seeded with `seed`.
HeadlessKlondike StartHeadlessKlondike(uint32_t seed, int32_t options);
// Drops the table and the game and restores the default options and hooks.
void EndHeadlessKlondike();

enum Suit { kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };
// rank 1 Ace .. 13 King.
constexpr int CardOf(int rank, Suit suit) { return (rank - 1) * 4 + suit; }
// The pile holds these card values, bottom first; a tableau pile's bottom `faceDown` lie face down.
void LayPile(CardRegion& pile, std::initializer_list<int> values, int faceDown = 0);
// The waste holds these cards as turned, bottom first, the whole waste on view.
void LayWaste(std::initializer_list<int> values);
// A foundation holding Ace to `rank` of the suit.
void LayFoundation(int index, Suit suit, int rank);

// Press on the n-th card from the top (0: an empty pile) and release without moving.
void ClickPile(CardRegion& pile, int n);
// Press on the n-th card from the top, drag and release over `to`; true when the cards landed there.
bool DragCards(CardRegion& from, int n, CardRegion& to);
// Press, release, double-click, release on the n-th card from the top.
void DoubleClickPile(CardRegion& pile, int n);
void ClickStock();
// The main window's timer messages for that many seconds, while the clock runs.
void TickClock(int seconds);
// How many games were won since the start: "Play again?" asked with every card on the foundations.
int WinsSoFar();
