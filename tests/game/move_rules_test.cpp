/*
 * Exercises the Klondike move rules through clicks, drags and double clicks on a headless table,
 * and through the automatic move to the foundations. A test lays cards on chosen piles, performs
 * the action, then compares results such as pile counts, score and the undo record. The card
 * number given to DragCards, ClickPile and DoubleClickPile counts from the top, so 1 is the top
 * card, and 0 serves for an empty pile. The game state is global: the fixture starts a new table
 * per test, and tests that loop over cases restart it themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/table_mouse.h"
#include "game/automatic_move.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"
#include "platform/memory_surface.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/test_card_painter.h"

namespace {

class MoveRulesTest : public testing::Test {
 protected:
  void SetUp() override { headless = StartHeadlessTable(kDefaultOptions); }
  void TearDown() override { EndHeadlessKlondike(); }
  HeadlessKlondike headless{};
};

struct DropCase {
  const char* what;
  std::vector<int> target;  // bottom first
  std::vector<int> moving;  // bottom first, lifted from a tableau pile
  bool ontoFoundation;
  bool accepted;
};

TEST_F(MoveRulesTest, DropRulesAcceptOnlyWhatTheRulesAllow) {
  const DropCase cases[] = {
      {"red Seven on black Eight", {CardOf(8, kSpades)}, {CardOf(7, kHearts)}, false, true},
      {"red Seven on red Eight", {CardOf(8, kDiamonds)}, {CardOf(7, kHearts)}, false, false},
      {"red Seven on black Nine", {CardOf(9, kClubs)}, {CardOf(7, kHearts)}, false, false},
      {"Queen with a Jack on an empty pile", {}, {CardOf(12, kSpades), CardOf(11, kHearts)}, false, false},
      {"King with a Queen on an empty pile", {}, {CardOf(13, kSpades), CardOf(12, kHearts)}, false, true},
      {"Ace on an empty foundation", {}, {CardOf(1, kClubs)}, true, true},
      {"Two on an empty foundation", {}, {CardOf(2, kClubs)}, true, false},
      {"Two of hearts on the Ace of hearts", {CardOf(1, kHearts)}, {CardOf(2, kHearts)}, true, true},
      {"Two of hearts on the Ace of diamonds", {CardOf(1, kDiamonds)}, {CardOf(2, kHearts)}, true, false},
      {"two cards whose lower one fits", {CardOf(1, kHearts)}, {CardOf(2, kHearts), CardOf(1, kSpades)}, true, false},
      {"two cards whose top one fits", {CardOf(1, kHearts)}, {CardOf(3, kClubs), CardOf(2, kHearts)}, true, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartHeadlessTable(kDefaultOptions);
    CardRegion& from = *game.tableau[0];
    CardRegion& to = c.ontoFoundation ? *game.foundations[0] : *game.tableau[1];
    CardStack moving;
    for (int v : c.moving) moving.Push(Card{v, 1});
    from.SetStack(moving);
    CardStack target;
    for (int v : c.target) target.Push(Card{v, 1});
    to.SetStack(target);

    // The lifted run is the entire source pile, so acceptance empties it. King with Queen on an
    // empty pile gives 0 + 2 = 2 there and 0 left; two cards refused by a foundation holding one
    // leave the counts at 1 and 2. An undo entry appears just when the drop is accepted.
    EXPECT_EQ(DragCards(from, moving.count, to), c.accepted);
    EXPECT_EQ(to.stack.count, static_cast<int>(c.target.size() + (c.accepted ? c.moving.size() : 0)));
    EXPECT_EQ(from.stack.count, c.accepted ? 0 : moving.count);
    EXPECT_EQ(UndoHeld(), c.accepted);
  }
}

// The third card from the top is the face-down Nine of clubs. The red Ten would accept it by rank
// and colour, so the refusal comes from its face. The second drag takes the Eight and Seven, which
// makes 1 + 2 = 3 cards on the black Nine.
TEST_F(MoveRulesTest, OnlyFaceUpCardsAreLifted) {
  LayPile(*game.tableau[2], {CardOf(9, kClubs), CardOf(8, kHearts), CardOf(7, kSpades)}, 1);
  LayPile(*game.tableau[3], {CardOf(9, kSpades)});
  LayPile(*game.tableau[4], {CardOf(10, kHearts)});                // would take the Nine
  EXPECT_FALSE(DragCards(*game.tableau[2], 3, *game.tableau[4]));  // the face-down Nine stays
  EXPECT_EQ(game.tableau[2]->stack.count, 3);
  EXPECT_TRUE(DragCards(*game.tableau[2], 2, *game.tableau[3]));
  EXPECT_EQ(game.tableau[3]->stack.count, 3);
}

TEST_F(MoveRulesTest, PressOnFaceDownTopTurnsItAndGreysUndo) {
  m_options = kOptionStandard;
  LayPile(*game.tableau[1], {CardOf(4, kClubs), CardOf(5, kHearts)}, 2);
  LayWaste({CardOf(1, kSpades)});
  DoubleClickPile(*game.waste, 1);  // leaves an undo entry
  ASSERT_TRUE(UndoHeld());
  // Read after the Ace went up, so its points are not mixed with the 5 for the turned card.
  const int scoreBefore = game.score;

  ClickPile(*game.tableau[1], 1);
  EXPECT_EQ(game.tableau[1]->stack.CardFromTop(0).faceUp, 1);
  EXPECT_EQ(game.tableau[1]->stack.CardFromTop(1).faceUp, 0);
  EXPECT_EQ(game.tableau[1]->stack.count, 2);  // lifted and put back by the release
  EXPECT_EQ(game.score, scoreBefore + 5);
  // The turn leaves nothing to undo: the older entry is dropped as well, and the shell's undo
  // command goes grey with it.
  EXPECT_FALSE(UndoHeld());
  EXPECT_FALSE(headless.shell->undoEnabled);

  ClickPile(*game.tableau[1], 1);  // already face up: no second turn, no score
  EXPECT_EQ(game.score, scoreBefore + 5);
}

TEST_F(MoveRulesTest, TurningACardRedrawsOnlyItsPile) {
  InstallTestCardPainter();
  MemorySurface screen(1200, 900);
  headless.windows->screen = &screen;
  CardRegion& pile = *game.tableau[2];
  LayPile(pile, {CardOf(4, kClubs), CardOf(5, kHearts)}, 2);
  // Read after the pile is laid; from here on the press may draw, but must not ask for a window
  // repaint.
  const int repaints = headless.windows->repaints;
  // The centre of the top card: a fan ends at the pile's lower right corner, so half a card back
  // from there lies inside the last card.
  const int x = pile.Left() + pile.width - CardWidth / 2, y = pile.Top() + pile.height - CardHeight / 2;
  OnTableLeftButtonDown(TheTable(), x, y);
  EXPECT_EQ(headless.windows->repaints, repaints);
  EXPECT_EQ(screen.Pixel(x, y), TestCardPixel(CardOf(5, kHearts), CardWidth / 2, CardHeight / 2));
  OnTableLeftButtonUp(TheTable(), x, y);
  // The surface is a local of this test and TearDown runs after it is gone, so the pointer must be
  // cleared here.
  headless.windows->screen = nullptr;
}

TEST_F(MoveRulesTest, PressOnEmptyTableauOnlyRecordsTheSource) {
  game.moveSource = kWasteId;
  ClickPile(*game.tableau[5], 0);
  EXPECT_EQ(game.moveSource, kFirstTableauId + 5);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.tableau[5]->stack.count, 0);
}

TEST_F(MoveRulesTest, DoubleClickMovesOnlyTheTopCard) {
  LayPile(*game.tableau[0], {CardOf(5, kSpades), CardOf(1, kHearts)});
  DoubleClickPile(*game.tableau[0], 2);  // pointing at the Five under the Ace
  EXPECT_EQ(game.tableau[0]->stack.count, 2);
  DoubleClickPile(*game.tableau[0], 1);
  EXPECT_EQ(game.tableau[0]->stack.count, 1);
  EXPECT_EQ(game.foundations[0]->stack.count, 1);
  EXPECT_EQ(game.singleCardWaived, 0);
  // Foundations are searched in id order: a second Ace goes to the next one.
  LayWaste({CardOf(1, kClubs)});
  DoubleClickPile(*game.waste, 1);
  EXPECT_EQ(game.foundations[1]->stack.count, 1);
  EXPECT_EQ(game.fullWaste.count, 0);
}

TEST_F(MoveRulesTest, DropBackOnItsOwnPileLeavesThePreviousUndoEntry) {
  m_options = kOptionStandard;
  LayPile(*game.tableau[0], {CardOf(8, kSpades), CardOf(7, kHearts)});
  LayWaste({CardOf(9, kHearts)});
  LayPile(*game.tableau[1], {CardOf(10, kClubs)});
  ASSERT_TRUE(DragCards(*game.waste, 1, *game.tableau[1]));
  const UndoRecord before = undoRecord;
  const int score = game.score;

  // A lift and release in place counts as an accepted drop, yet it must neither score nor replace
  // the record of the Nine's move.
  ClickPile(*game.tableau[0], 1);  // the Seven is accepted back onto its Eight
  EXPECT_EQ(game.tableau[0]->stack.count, 2);
  EXPECT_EQ(undoRecord.undoFrom, before.undoFrom);
  EXPECT_EQ(undoRecord.undoTo, before.undoTo);
  EXPECT_EQ(game.score, score);
}

// The sweeps include the last one, which moves nothing. With the Ace in pile 16 and the Two in
// pile 10, both go up in the first sweep and the second finds nothing, so 2. The other way round
// the Two is passed over before the Ace goes up, follows in the second sweep, and a third ends it,
// so 3.
struct AutoMoveCase {
  int acePile, twoPile, sweeps;
};

TEST_F(MoveRulesTest, AutomaticMoveSweepsUntilNothingMoves) {
  // Piles are visited from 16 down to 10: a Two visited after its Ace goes up in the same sweep.
  const AutoMoveCase cases[] = {{6, 0, 2}, {0, 6, 3}};
  for (const AutoMoveCase& c : cases) {
    StartHeadlessTable(kDefaultOptions);
    LayPile(*game.tableau[c.acePile], {CardOf(9, kHearts), CardOf(1, kClubs)});
    LayPile(*game.tableau[c.twoPile], {CardOf(2, kClubs)});
    EXPECT_EQ(AutoMoveToFoundations(), c.sweeps);
    EXPECT_EQ(game.foundations[0]->stack.count, 2);
    EXPECT_EQ(game.tableau[c.acePile]->stack.count, 1);
    EXPECT_EQ(game.tableau[c.twoPile]->stack.count, 0);
  }
}

}  // namespace
