/*
 * Clicks the stock through turning, recycling and refusal, and checks the piles, the waste's fan,
 * the score and the pass count after each. The waste has two views: game.waste holds the cards on
 * display, which in draw three can be just the latest group, while game.fullWaste holds them all.
 * A click on an empty stock is the one that ends a pass, so the tests first run the stock down and
 * then click once more.
 */
#include <gtest/gtest.h>

#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"

namespace {

class StockTest : public testing::Test {
 protected:
  void TearDown() override { EndHeadlessKlondike(); }
};

// Stops right at the empty stock without the click that would recycle. Does nothing if the stock
// is empty already.
void EmptyTheStock() {
  while (game.stock->stack.count > 0) ClickStock();
}

TEST_F(StockTest, DrawOneTurnsTheTopCardAndRecyclesInTheSameOrder) {
  HeadlessKlondike headless = StartHeadlessKlondike(5, kOptionStandard);
  // A copy from before the first click, to compare with the stock after the recycle has turned the
  // waste back over.
  const CardStack dealt = game.stock->stack;
  for (int i = 1; i <= 24; ++i) {
    const Card top = game.stock->stack.CardFromTop(0);
    ClickStock();
    ASSERT_EQ(game.waste->stack.count, i);
    EXPECT_EQ(game.waste->stack.CardFromTop(0).value, top.value);
    EXPECT_EQ(game.waste->stack.CardFromTop(0).faceUp, 1);
    EXPECT_EQ(game.fullWaste.count, i);
  }
  EXPECT_EQ(headless.shell->cardSounds, 24);
  EXPECT_EQ(game.waste->dx, 0);

  ClickStock();  // the 25th click recycles, silently
  EXPECT_EQ(headless.shell->cardSounds, 24);
  EXPECT_EQ(game.waste->stack.count, 0);
  EXPECT_EQ(game.fullWaste.count, 0);
  ASSERT_EQ(game.stock->stack.count, 24);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(game.stock->stack.cards[k].value, dealt.cards[k].value);
    EXPECT_EQ(game.stock->stack.cards[k].faceUp, 0);
  }
}

TEST_F(StockTest, DoubleClickOnTheStockTurnsTwice) {
  StartHeadlessKlondike(5, kOptionStandard);
  DoubleClickPile(*game.stock, 1);
  EXPECT_EQ(game.waste->stack.count, 2);
  // Each of the two turns is a move of its own: the record holds one card, the second turn's, not
  // two.
  EXPECT_EQ(undoRecord.undoCount, 1);
}

TEST_F(StockTest, DrawThreeWithTwoLeftTurnsBothSecondFromTopOnTop) {
  StartHeadlessTable(kOptionStandard | kOptionDrawThree);
  // The last card listed is the top one. The Nine is turned first and the Four lands on it.
  LayPile(*game.stock, {CardOf(4, kClubs), CardOf(9, kHearts)});
  ClickStock();
  ASSERT_EQ(game.waste->stack.count, 2);
  EXPECT_EQ(game.waste->stack.CardFromTop(0).value, CardOf(4, kClubs));
  EXPECT_EQ(game.wasteShown, 2);
  EXPECT_EQ(game.waste->dx, 12);
  EXPECT_EQ(undoRecord.undoCount, 2);
}

TEST_F(StockTest, DrawThreeGroupPlayedDownToOneShowsTheWholeWaste) {
  StartHeadlessTable(kOptionStandard | kOptionDrawThree);
  // Turned from the right: the first click shows Seven, Six, Five of clubs, the second Nine, Two,
  // Ace.
  LayPile(*game.stock, {CardOf(1, kHearts), CardOf(2, kHearts), CardOf(9, kSpades), CardOf(5, kClubs),
                        CardOf(6, kClubs), CardOf(7, kClubs)});
  ClickStock();
  ClickStock();  // the group shown: Nine, Two, Ace of hearts on top
  ASSERT_EQ(game.waste->stack.count, 3);
  DoubleClickPile(*game.waste, 1);
  EXPECT_EQ(game.wasteShown, 2);
  EXPECT_EQ(game.waste->stack.count, 2);
  EXPECT_EQ(game.waste->dx, 12);
  DoubleClickPile(*game.waste, 1);
  EXPECT_EQ(game.foundations[0]->stack.count, 2);
  // With the Nine alone left of its group, the three clubs turned earlier come back on display
  // beneath it: 3 + 1 = 4 cards and no fan.
  EXPECT_EQ(game.wasteShown, 1);
  EXPECT_EQ(game.waste->dx, 0);
  EXPECT_EQ(game.waste->dy, 0);
  ASSERT_EQ(game.waste->stack.count, 4);  // the whole waste, stacked
  EXPECT_EQ(game.waste->stack.CardFromTop(0).value, CardOf(9, kSpades));
}

struct RecycleCase {
  const char* what;
  int32_t options;
  int32_t scoreBefore;
  int32_t scoreAfterPass[5];
  bool recycled[5];
};

TEST_F(StockTest, RecyclingByModeAndPassLimit) {
  const int32_t standard = kOptionStandard, vegas = kOptionVegas, three = kOptionDrawThree;
  // Past the free recycles each one costs 100 in Standard draw one and 20 in draw three, never
  // going below 0: 30 stays through three passes, then 10, then 0.
  const RecycleCase cases[] = {
      {"Standard draw one pays from the first recycle", standard, 150, {50, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
      {"Standard draw three: three free recycles", standard | three, 30, {30, 30, 30, 10, 0}, {1, 1, 1, 1, 1}},
      {"Vegas draw three refuses the third", vegas | three, -52, {-52, -52, -52, -52, -52}, {1, 1, 0, 0, 0}},
      {"Vegas draw one refuses the first", vegas, -52, {-52, -52, -52, -52, -52}, {0, 0, 0, 0, 0}},
      {"no scoring recycles freely", 0, 0, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
  };
  for (const RecycleCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartHeadlessKlondike(11, c.options);
    game.score = c.scoreBefore;
    for (int pass = 0; pass < 5; ++pass) {
      EmptyTheStock();
      // A refused recycle still counts as a pass but must leave the waste as it was. On the passes
      // after it the stock is already empty, so the click is simply refused again.
      const int wasteBefore = game.fullWaste.count;
      ClickStock();
      EXPECT_EQ(game.passCount, pass + 1);
      EXPECT_EQ(game.score, c.scoreAfterPass[pass]) << "pass " << pass + 1;
      EXPECT_EQ(game.stock->stack.count > 0, c.recycled[pass]) << "pass " << pass + 1;
      EXPECT_EQ(game.fullWaste.count, c.recycled[pass] ? 0 : wasteBefore);
    }
  }
}

TEST_F(StockTest, ClickOnEmptyStockAndWasteCountsAPassAndCostsNothing) {
  StartHeadlessTable(kOptionStandard);
  // Charged like a real draw-one recycle, this click would leave 50.
  game.score = 150;
  ClickStock();
  EXPECT_EQ(game.passCount, 1);
  EXPECT_EQ(game.score, 150);
  EXPECT_FALSE(UndoHeld());
}

}  // namespace
