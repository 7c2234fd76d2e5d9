/*
 * Runs a Klondike game without a window and plays it through the table's own mouse handlers, at
 * points worked out from the layout of the piles. A test starts a table, deals or lays the cards
 * it wants, clicks and drags, and ends by resetting the globals. The recording shell is shared:
 * starting sets it, and the clock and win helpers read it.
 */
#include "tests/support/headless_klondike.h"

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "cards/table_hooks.h"
#include "cards/table_mouse.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/shell_hooks.h"

namespace {

constexpr int kTableWidth = 1200, kTableHeight = 900;
// Null until a table is started and again after the end. The card sound hook uses it unchecked, so
// it must be set before that hook is installed and cleared after the hook is removed.
RecordedShell* shell = nullptr;

struct Point {
  int x, y;
};

// A point on the n-th card from the top: the middle of the top card, else the
// upper edge of a card in a downward fan; the middle of an empty pile.
Point PointOnCard(const CardRegion& pile, int n) {
  if (n <= 1) return {pile.Left() + pile.width - CardWidth / 2, pile.Top() + pile.height - CardHeight / 2};
  // Card n from the top has count - n cards below it. With 5 cards, dy 20 and y 100, the third
  // from the top starts at 140, and the point is 141, in the strip the next card leaves free.
  return {pile.x + CardWidth / 2, pile.y + pile.dy * (pile.stack.count - n) + 1};
}

// Where the lifted cards' own corner must be released to lie on the top card of `target`.
Point ReleaseOver(const CardRegion& lifted, const CardRegion& target) {
  const int top = target.stack.count > 0 ? target.steps - 1 : 0;
  // The pointer sits at the grab offset inside the lifted card, so adding it puts the corner on
  // the target. With y 100, dy 20, 4 steps and an offset of 11, the release is at 100 + 60 + 11 =
  // 171.
  return {target.x + target.dx * top + lifted.grabOffsetX, target.y + target.dy * top + lifted.grabOffsetY};
}

}  // namespace

HeadlessKlondike StartHeadlessTable(int32_t options) {
  ResetTable();
  ResetGame();
  HeadlessKlondike headless{&InstallRecordingWindowSystem(), &InstallRecordingShellHooks()};
  shell = headless.shell;
  InstallTableHooks({nullptr, [] { ++shell->cardSounds; }, nullptr});
  m_options = options;
  CardWidth = 120;
  CardHeight = 172;
  CreatePiles();
  LayOutPiles();
  TheTable().OnSize(kTableWidth, kTableHeight);
  return headless;
}

HeadlessKlondike StartHeadlessKlondike(uint32_t seed, int32_t options) {
  HeadlessKlondike headless = StartHeadlessTable(options);
  // Seeding comes directly before the deal, so no random number used during setup can change the
  // cards a seed gives.
  SeedRandom(seed);
  NewDeal();
  return headless;
}

void EndHeadlessKlondike() {
  ResetTable();
  ResetGame();
  InstallShellHooks({});
  InstallTableHooks({});
  InstallWindowSystem({});
  m_options = kDefaultOptions;
  shell = nullptr;
}

void LayPile(CardRegion& pile, std::initializer_list<int> values, int faceDown) {
  CardStack cards;
  for (int value : values) cards.Push(Card{value, 1});
  // A tableau pile gets its number of face-down cards before the stack is set.
  if (IsTableauId(pile.id)) pile.SetFaceMode(2, faceDown);
  pile.SetStack(cards);
}

void LayWaste(std::initializer_list<int> values) {
  LayPile(*game.waste, values);
  // The game keeps its own copy of the waste and a count of cards shown; both must agree with the
  // pile laid here.
  game.fullWaste = game.waste->stack;
  game.wasteShown = game.fullWaste.count > 0 ? 1 : 0;
}

void LayFoundation(int index, Suit suit, int rank) {
  CardStack cards;
  // Rank 3 lays 1, 2 and 3 of the suit; rank 0 leaves the foundation empty.
  for (int r = 1; r <= rank; ++r) cards.Push(Card{CardOf(r, suit), 1});
  game.foundations[index]->SetStack(cards);
}

void ClickPile(CardRegion& pile, int n) {
  const Point p = PointOnCard(pile, n);
  OnTableLeftButtonDown(TheTable(), p.x, p.y);
  OnTableLeftButtonUp(TheTable(), p.x, p.y);
}

bool DragCards(CardRegion& from, int n, CardRegion& to) {
  const int before = to.stack.count;
  const Point p = PointOnCard(from, n);
  OnTableLeftButtonDown(TheTable(), p.x, p.y);
  // If the press did not take hold of the pile, there is no grab offset to use, and the release
  // goes to the middle of the target's top card.
  const Point release = PressedRegion() == &from ? ReleaseOver(from, to) : PointOnCard(to, 1);
  OnTableMouseMove(TheTable(), release.x, release.y);
  OnTableLeftButtonUp(TheTable(), release.x, release.y);
  // True only if the target grew by exactly n cards; a refused drop leaves its count as it was.
  return &from != &to && to.stack.count == before + n;
}

void DoubleClickPile(CardRegion& pile, int n) {
  const Point p = PointOnCard(pile, n);
  OnTableLeftButtonDown(TheTable(), p.x, p.y);
  OnTableLeftButtonUp(TheTable(), p.x, p.y);
  // Windows reports the second press of a double click as the double click itself, so no second
  // button-down is sent.
  OnTableLeftDoubleClick(TheTable(), p.x, p.y);
  OnTableLeftButtonUp(TheTable(), p.x, p.y);
}

void ClickStock() { ClickPile(*game.stock, 1); }

void TickClock(int seconds) {
  // Stops early once the clock timer is off, so fewer ticks than asked for may run.
  for (int i = 0; i < seconds && shell && shell->clockTimerRunning; ++i) ClockTick();
}

int WinsSoFar() { return shell ? shell->playAgainAfterAWin : 0; }
