#include "tests/support/headless_klondike.h"

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/shell_hooks.h"

namespace {

constexpr int kTableWidth = 1200, kTableHeight = 900;
RecordedShell* shell = nullptr;

// Lifts the cards as a press does; false when the drag rule refuses.
bool Press(CardRegion& pile, int n) {
  pile.grabCount = n;
  if (pile.onMouseDown) pile.onMouseDown(pile, n);
  if (!pile.CanDrag(pile.grabCount)) return false;
  pile.dragStack = pile.stack.TakeTop(pile.grabCount);
  pile.Refresh();
  pile.dragging = 1;
  return true;
}

// The release of lifted cards over `target`: they land there when its rule
// accepts them, else they go home and nothing is called back.
bool Drop(CardRegion& pile, CardRegion& target) {
  pile.dragging = 0;
  const bool accepted = target.CanDrop(&pile.dragStack);
  if (accepted) {
    CardStack joined = target.stack;
    joined.Append(pile.dragStack);
    target.SetStack(joined);
    if (pile.onCardsRemoved) pile.onCardsRemoved(pile, pile.grabCount);
    if (target.onCardsAdded) target.onCardsAdded(target, &target.stack);
    pile.table->Repaint();
  } else {
    pile.stack.Append(pile.dragStack);
    pile.Refresh();
  }
  pile.dragStack.Clear();
  return accepted;
}

// A release with nothing lifted goes to the pile under the pointer.
void ReleaseOver(CardRegion& pile, int n) {
  if (pile.onMouseUp) pile.onMouseUp(pile, n);
}

}  // namespace

HeadlessKlondike StartHeadlessTable(int32_t options) {
  ResetTable();
  ResetGame();
  HeadlessKlondike headless{&InstallRecordingWindowSystem(), &InstallRecordingShellHooks()};
  shell = headless.shell;
  m_options = options;
  CardWidth = 120;
  CardHeight = 172;
  CreatePiles();
  LayOutPiles();
  for (auto& region : TheTable().regions) region->Align(kTableWidth, kTableHeight);
  return headless;
}

HeadlessKlondike StartHeadlessKlondike(uint32_t seed, int32_t options) {
  HeadlessKlondike headless = StartHeadlessTable(options);
  SeedRandom(seed);
  NewDeal();
  return headless;
}

void EndHeadlessKlondike() {
  ResetTable();
  ResetGame();
  InstallShellHooks({});
  InstallWindowSystem({});
  m_options = kDefaultOptions;
  shell = nullptr;
}

void LayPile(CardRegion& pile, std::initializer_list<int> values, int faceDown) {
  CardStack cards;
  for (int value : values) cards.Push(Card{value, 1});
  if (IsTableauId(pile.id)) pile.SetFaceMode(2, faceDown);
  pile.SetStack(cards);
}

void LayWaste(std::initializer_list<int> values) {
  LayPile(*game.waste, values);
  game.fullWaste = game.waste->stack;
  game.wasteShown = game.fullWaste.count > 0 ? 1 : 0;
}

void LayFoundation(int index, Suit suit, int rank) {
  CardStack cards;
  for (int r = 1; r <= rank; ++r) cards.Push(Card{CardOf(r, suit), 1});
  game.foundations[index]->SetStack(cards);
}

void ClickPile(CardRegion& pile, int n) {
  if (Press(pile, n))
    Drop(pile, pile);
  else
    ReleaseOver(pile, n);
}

bool DragCards(CardRegion& from, int n, CardRegion& to) {
  if (Press(from, n)) return Drop(from, to);
  ReleaseOver(to, n);
  return false;
}

void DoubleClickPile(CardRegion& pile, int n) {
  ClickPile(pile, n);
  pile.grabCount = n;
  if (pile.onDoubleClick) pile.onDoubleClick(pile, n);
  ReleaseOver(pile, n);
}

void ClickStock() { ClickPile(*game.stock, game.stock->stack.count > 0 ? 1 : 0); }

void TickClock(int seconds) {
  for (int i = 0; i < seconds && shell && shell->clockTimerRunning; ++i) ClockTick();
}

int WinsSoFar() { return shell ? shell->playAgainQuestions : 0; }
