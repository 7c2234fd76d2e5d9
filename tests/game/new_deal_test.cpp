/*
 * Checks how the thirteen piles are created, dealt and laid out. SetUp resets the global table and
 * game, installs hooks that count their calls, fixes the card size and creates the piles; the
 * tests then read the results from the global game. NewDeal draws on the shared random generator,
 * so SeedRandom makes a deal repeatable. Offsets depend on the card size, so a new size is
 * followed by LayOutPiles and then Align.
 */
#include <gtest/gtest.h>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/shell_hooks.h"
#include "game/undo.h"
#include "tests/support/recording_window_system.h"

namespace {

// At namespace scope because the hook lambdas capture nothing; SetUp sets both counters to zero.
int statusUpdates = 0;
int undoGreyed = 0;

class NewDealTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    ResetGame();
    InstallRecordingWindowSystem();
    statusUpdates = undoGreyed = 0;
    InstallShellHooks(
        {.updateStatusText = [] { ++statusUpdates; }, .setUndoEnabled = [](bool on) { undoGreyed += on ? 0 : 1; }});
    m_options = kDefaultOptions;
    // Set before CreatePiles, since the fans and offsets expected of the new piles are worked out
    // from this size.
    CardWidth = 120;
    CardHeight = 172;
    CreatePiles();
  }
  void TearDown() override {
    InstallShellHooks({});
    ResetTable();
    ResetGame();
    m_options = kDefaultOptions;
  }
};

TEST_F(NewDealTest, PilesInListOrderWithTheirRules) {
  const auto& regions = TheTable().regions;
  ASSERT_EQ(regions.size(), 13u);
  // The ids leave out 3, 8 and 9, so a position in the list is not an id: position 2 holds id 4.
  const int ids[13] = {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16};
  for (int i = 0; i < 13; ++i) EXPECT_EQ(regions[i]->id, ids[i]);
  EXPECT_EQ(game.stock->emptyImage, 67);
  EXPECT_EQ(game.stock->cardsPerStep, 6);
  EXPECT_EQ(game.waste->emptyImage, 0);
  EXPECT_EQ(game.foundations[0]->emptyImage, 1);  // picture 52, the empty mark
  EXPECT_EQ(game.tableau[3]->emptyImage, 0);
  EXPECT_EQ(game.tableau[0]->dy, 25);             // 10/67 of the card height, truncated
  EXPECT_EQ(game.tableau[6]->xAlignOffset, 390);  // three card widths and gaps right of the middle
  EXPECT_EQ(game.stock->xAlignOffset, -450);      // three and a half cards and a gap left of it
  EXPECT_EQ(PileOfId(3), nullptr);
  EXPECT_EQ(PileOfId(16), game.tableau[6]);
}

// Pile i gets i + 1 cards, 28 in total, and 24 remain for the stock. As that makes 52 cards, 52
// marks in seen prove that no card is dealt twice or lost.
TEST_F(NewDealTest, DealsTwentyEightOnTheTableauAndTwentyFourOnTheStock) {
  NewDeal();
  bool seen[52] = {};
  for (int i = 0; i < 7; ++i) {
    const CardStack& pile = game.tableau[i]->stack;
    ASSERT_EQ(pile.count, i + 1);
    for (int k = 0; k < pile.count; ++k) {
      EXPECT_EQ(pile.cards[k].faceUp, k == i ? 1 : 0) << "pile " << i << " card " << k;
      seen[pile.cards[k].value] = true;
    }
  }
  ASSERT_EQ(game.stock->stack.count, 24);
  for (int k = 0; k < 24; ++k) {
    EXPECT_EQ(game.stock->stack.cards[k].faceUp, 0);
    seen[game.stock->stack.cards[k].value] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  // 24 cards at 6 cards per step.
  EXPECT_EQ(game.stock->steps, 4);
  EXPECT_EQ(game.waste->stack.count, 0);
  for (CardRegion* f : game.foundations) EXPECT_EQ(f->stack.count, 0);
  EXPECT_EQ(game.waste->dx, 0);  // draw one: a plain pile
  EXPECT_EQ(statusUpdates, 1);
  EXPECT_EQ(undoGreyed, 1);
  EXPECT_FALSE(UndoHeld());
}

// The second seeding replays the generator, so shuffling a new deck here gives the order NewDeal
// used. Pile 1 takes index 51 and pile 2 takes 50 and 49, so piles are filled one after another
// and not row by row. After 28 cards index 23 is next, and it becomes the stock's top.
TEST_F(NewDealTest, DealOrderTakesFromTheTopOfTheDeck) {
  SeedRandom(99);
  NewDeal();
  SeedRandom(99);
  CardStack deck;
  deck.FillNewDeck();
  deck.Shuffle();
  EXPECT_EQ(game.tableau[0]->stack.cards[0].value, deck.cards[51].value);
  EXPECT_EQ(game.tableau[1]->stack.cards[0].value, deck.cards[50].value);
  EXPECT_EQ(game.tableau[1]->stack.cards[1].value, deck.cards[49].value);
  EXPECT_EQ(game.stock->stack.cards[23].value, deck.cards[23].value);
}

struct ScoreCase {
  int32_t options;
  int lastDealMode;
  int scoreBefore;
  int expectedScore;
  int expectedPassLimit;
};

TEST_F(NewDealTest, ScoreAndPassLimitByMode) {
  const int32_t vegas = kOptionVegas, standard = kOptionStandard;
  // A Vegas deal costs 52. With keep-score it is taken from the old balance if the previous deal
  // was Vegas too: 30 - 52 = -22, and -52 - 52 = -104. The other rows start from zero before any
  // such cost. Draw three sets the pass limit, 3 in Standard and 2 in Vegas.
  const ScoreCase cases[] = {
      {standard, kScoringVegas, -60, 0, 0},
      {standard | kOptionDrawThree, kScoringStandard, 40, 0, 3},
      {0, kScoringNone, 17, 0, 0},
      {vegas, kScoringVegas, 30, -52, 0},                     // no keep-score
      {vegas | kOptionKeepScore, kScoringVegas, 30, -22, 0},  // carries over
      {vegas | kOptionKeepScore | kOptionDrawThree, kScoringVegas, -52, -104, 2},
      {vegas | kOptionKeepScore, kScoringStandard, 30, -52, 0},  // previous deal not Vegas
  };
  for (const ScoreCase& c : cases) {
    m_options = c.options;
    game.lastDealMode = c.lastDealMode;
    game.score = c.scoreBefore;
    NewDeal();
    EXPECT_EQ(game.score, c.expectedScore) << "options " << c.options;
    EXPECT_EQ(game.passLimit, c.expectedPassLimit) << "options " << c.options;
    EXPECT_EQ(game.lastDealMode, ScoringModeOf(c.options));
  }
}

TEST_F(NewDealTest, SameGeneratorStateGivesSameDeal) {
  SeedRandom(4242);
  NewDeal();
  // Copies, not references, because the second deal overwrites the piles.
  const CardStack stock = game.stock->stack, last = game.tableau[6]->stack;
  SeedRandom(4242);
  NewDeal();
  for (int k = 0; k < 24; ++k) EXPECT_EQ(game.stock->stack.cards[k].value, stock.cards[k].value);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(game.tableau[6]->stack.cards[k].value, last.cards[k].value);
}

TEST_F(NewDealTest, LayoutAfterResize) {
  NewDeal();
  CardWidth = 150;
  CardHeight = 216;
  LayOutPiles();
  for (auto& r : TheTable().regions) r->Align(1500, 900);
  EXPECT_EQ(game.stock->y, 20);
  EXPECT_EQ(game.waste->y, 20);
  for (CardRegion* f : game.foundations) EXPECT_EQ(f->y, 40);
  for (CardRegion* t : game.tableau) {
    EXPECT_EQ(t->y, 2 * 150 + 20);
    EXPECT_EQ(t->dy, 33);
  }
  // Tableau pile 3 is centred; neighbours are w + 10 apart; foundations sit above piles 3-6.
  EXPECT_EQ(game.tableau[3]->x, (1500 - 150) / 2);
  EXPECT_EQ(game.tableau[4]->x - game.tableau[3]->x, 160);
  EXPECT_EQ(game.foundations[0]->x, game.tableau[3]->x);
  EXPECT_EQ(game.foundations[3]->x, game.tableau[6]->x);
  // The offset is -3.5 * 150 - 30 = -555 from the centred position. The pile's width is rounded
  // down to an even number before centring.
  EXPECT_EQ(game.stock->x, static_cast<int>(-3.5 * 150 - 30) + (1500 - (game.stock->width & ~1)) / 2);
}

}  // namespace
