/*
 * Plays Klondike without a window up to and past the last card, and checks what a win sets off and
 * what it must leave alone. The tests either lay a nearly finished table by hand or play random
 * games from a real deal, then read the global game state and what the headless shell and windows
 * recorded. A win is followed by the play-again question: declined, the table stays empty;
 * accepted, a new deal is already lying there when the move returns. That state is shared by all
 * the tests, so the fixture ends the headless game after each one.
 */
#include "game/end_of_game.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "game/automatic_move.h"
#include "game/game_clock.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/random_klondike_player.h"

namespace {

// TearDown also runs when an ASSERT leaves a test early, so the next test doesn't inherit a
// half-played table.
class EndOfGameTest : public testing::Test {
 protected:
  void TearDown() override { EndHeadlessKlondike(); }
};

// Every card but the King of spades is up; the King lies alone on tableau pile `pile`.
void LayOneCardFromTheWin(int pile) {
  // Suit n goes to foundation n, which the tests rely on when they index foundations by suit. With
  // 13 + 13 + 13 + 12 = 51 cards up, the King is the 52nd.
  LayFoundation(0, kClubs, 13);
  LayFoundation(1, kDiamonds, 13);
  LayFoundation(2, kHearts, 13);
  LayFoundation(3, kSpades, 12);
  LayPile(*game.tableau[pile], {CardOf(13, kSpades)});
}

// The flash outlives the cards: the callers find 13 flashes and a running 100 ms timer on
// foundations that the win has already emptied or a new deal has replaced. Timers are looked up by
// the region's identity.
void ExpectFoundationsFlashing(const HeadlessKlondike& headless) {
  for (CardRegion* foundation : game.foundations) {
    EXPECT_EQ(foundation->flashCount, 13);
    const auto timer = headless.windows->runningTimers.find(foundation->Identity());
    // Stops here when no timer is found, because the next line would read through the end
    // iterator.
    ASSERT_NE(timer, headless.windows->runningTimers.end());
    EXPECT_EQ(timer->second, 100u);
  }
}

// One finished game: the rules, the clock and score just before the last card, and the expected
// result.
struct WinCase {
  const char* what;
  int32_t options;
  uint32_t seconds;
  int32_t scoreBefore;
  int32_t scoreAfter;  // the last card's points and any time bonus
  int boardMode;       // -1: nothing offered to the leaderboard
};

TEST_F(EndOfGameTest, WinStopsTheClockAddsTheBonusOffersTheResultFlashesAndAsks) {
  const int32_t timed = kOptionTimedGame;
  // In timed Standard the last card gives 10 and the bonus is 700000 / seconds in whole numbers:
  // 100 + 10 + 2000 = 2110 at 350 s. At 1,000,000 s the division gives 0, and at 0 s there is no
  // bonus at all, so both end at 110. Vegas gives 5 for the card, from -20 to -15.
  const WinCase cases[] = {
      {"Standard timed, 350 s", kOptionStandard | timed, 350, 100, 2110, 0},
      {"Standard timed, 1,000,000 s", kOptionStandard | timed, 1000000, 100, 110, 0},
      {"Standard timed, no second counted", kOptionStandard | timed, 0, 100, 110, 0},
      {"Standard untimed", kOptionStandard, 350, 100, 110, 0},
      {"Vegas timed: no bonus", kOptionVegas | timed, 350, -20, -15, 1},
      {"Vegas with keep score", kOptionVegas | kOptionKeepScore, 20, 0, 5, 2},
      {"no scoring", timed, 350, 0, 0, -1},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessKlondike headless = StartHeadlessTable(c.options);
    LayOneCardFromTheWin(2);
    game.gameUnderWay = 1;
    StartClock();
    // The seconds are set directly because ticking up to them would also take points off a timed
    // Standard score.
    game.elapsedSeconds = c.seconds;
    game.score = c.scoreBefore;

    DoubleClickPile(*game.tableau[2], 1);
    EXPECT_FALSE(headless.shell->clockTimerRunning);
    EXPECT_EQ(game.clockRunning, 0);
    if (c.boardMode < 0) {
      EXPECT_TRUE(headless.shell->leaderboardOffers.empty());
    } else {
      // Exactly one offer must exist before its fields are read by index.
      ASSERT_EQ(headless.shell->leaderboardOffers.size(), 1u);
      EXPECT_EQ(headless.shell->leaderboardOffers[0].boardMode, c.boardMode);
      EXPECT_EQ(headless.shell->leaderboardOffers[0].seconds, c.seconds);
      EXPECT_EQ(headless.shell->leaderboardOffers[0].score, c.scoreAfter);
    }
    EXPECT_EQ(game.score, c.scoreAfter);
    EXPECT_EQ(headless.shell->scoreShown, c.scoreAfter);
    // The winning move can't be taken back.
    EXPECT_FALSE(UndoHeld());
    ExpectFoundationsFlashing(headless);
    EXPECT_EQ(headless.shell->playAgainQuestions, 1);
    // Declined: the table is left empty until the next New Game.
    for (auto& region : TheTable().regions) EXPECT_EQ(region->stack.count, 0);
    EXPECT_EQ(game.gameUnderWay, 0);
  }
}

// Wins by dragging instead of double-clicking, so the other way of moving a card is seen to end
// the game too. After the new deal the stock holds 52 - 28 = 24 cards.
TEST_F(EndOfGameTest, PlayAgainDealsANewGame) {
  HeadlessKlondike headless = StartHeadlessTable(kOptionStandard);
  headless.shell->answerPlayAgain = true;
  LayOneCardFromTheWin(0);
  DragCards(*game.tableau[0], 1, *game.foundations[3]);
  EXPECT_EQ(headless.shell->playAgainQuestions, 1);
  EXPECT_EQ(game.stock->stack.count, 24);
  for (CardRegion* foundation : game.foundations) EXPECT_EQ(foundation->stack.count, 0);
  EXPECT_EQ(game.score, 0);
}

// Only the last of the 52 cards wins; a suit completed before it does not.
TEST_F(EndOfGameTest, ACompleteSuitBeforeTheLastCardIsNoWin) {
  struct Case {
    const char* what;
    int ranksBefore[4];  // clubs, diamonds, hearts, spades
    std::vector<Suit> kingsMoved;
  } cases[] = {
      {"the first suit", {12, 0, 0, 0}, {kClubs}},
      {"two suits of 12/12/12/11", {12, 12, 12, 11}, {kClubs, kDiamonds}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessKlondike headless = StartHeadlessTable(kOptionStandard | kOptionTimedGame);
    for (int suit = 0; suit < 4; ++suit) LayFoundation(suit, static_cast<Suit>(suit), c.ranksBefore[suit]);
    for (size_t i = 0; i < c.kingsMoved.size(); ++i) LayPile(*game.tableau[i], {CardOf(13, c.kingsMoved[i])});
    // The second case ends at 13/13/12/11, which is 49 cards and two complete suits, but still
    // three short of a win.
    for (size_t i = 0; i < c.kingsMoved.size(); ++i) DoubleClickPile(*game.tableau[i], 1);
    for (size_t i = 0; i < c.kingsMoved.size(); ++i) EXPECT_EQ(game.foundations[c.kingsMoved[i]]->stack.count, 13);
    EXPECT_EQ(headless.shell->playAgainQuestions, 0);
    EXPECT_TRUE(headless.shell->leaderboardOffers.empty());
    // The Kings' moves started the clock, and without a win it has to go on running.
    EXPECT_TRUE(headless.shell->clockTimerRunning);
    EXPECT_EQ(game.gameUnderWay, 1);
  }
}

// A win reached by the automatic move deals again in the middle of its sweep;
// the sweep must not play the new deal's cards.
TEST_F(EndOfGameTest, AutomaticMoveThatWinsLeavesTheNewDealAlone) {
  HeadlessKlondike headless = StartHeadlessTable(kOptionStandard);
  uint32_t seed = 0;
  // Looks for an ace on top of any pile but the last. RankOf counts from 0, so an ace is 0,
  // although CardOf takes 13 for a King. The last pile is left out because the sweep has already
  // passed it when the new deal arrives.
  auto aceOnTop = [] {
    for (int i = 0; i < kTableauPiles - 1; ++i)
      if (RankOf(game.tableau[i]->stack.CardFromTop(0)) == 0) return true;
    return false;
  };
  do {
    // Searches for a deal with a card that a sweep wrongly carried on would play; without one the
    // test would prove nothing. The limit of 1000 keeps a failed search from running forever.
    SeedRandom(++seed);
    NewDeal();
  } while (!aceOnTop() && seed < 1000);
  ASSERT_TRUE(aceOnTop());
  TheTable().ClearAllRegions();
  headless.shell->answerPlayAgain = true;
  LayOneCardFromTheWin(6);  // the pile the sweep visits first
  // Seeding again with the number found makes the deal that follows the win the same one, with its
  // ace on top.
  SeedRandom(seed);
  AutoMoveToFoundations();
  EXPECT_EQ(headless.shell->playAgainQuestions, 1);
  for (CardRegion* foundation : game.foundations) EXPECT_EQ(foundation->stack.count, 0);
  EXPECT_TRUE(aceOnTop());
  EXPECT_EQ(game.gameUnderWay, 0);
  // The sweeps of later automatic moves play the new deal as usual.
  AutoMoveToFoundations();
  EXPECT_GT(game.foundations[0]->stack.count, 0);
}

// Stock, waste, foundations and tableau hold the 52 cards once each, and the
// waste pile shows the top of fullWaste.
void ExpectEveryCardOnceOnTheTable() {
  // A card lost and another doubled would still total 52, so each value is counted as well. Values
  // outside 0 to 51 count only towards the total and show up as a missing card.
  int copies[52] = {};
  int total = 0;
  auto add = [&](const CardStack& stack) {
    for (int i = 0; i < stack.count; ++i, ++total)
      if (stack.cards[i].value >= 0 && stack.cards[i].value < 52) ++copies[stack.cards[i].value];
  };
  add(game.stock->stack);
  // The waste pile's own cards are left out, as they repeat the top of fullWaste and would be
  // counted twice.
  add(game.fullWaste);
  for (CardRegion* pile : game.foundations) add(pile->stack);
  for (CardRegion* pile : game.tableau) add(pile->stack);
  ASSERT_EQ(total, 52);
  for (int value = 0; value < 52; ++value) ASSERT_EQ(copies[value], 1) << "card " << value;
  const CardStack& shown = game.waste->stack;
  ASSERT_LE(shown.count, game.fullWaste.count);
  // Compared from the top down, since the waste pile may show fewer cards: with 5 in fullWaste and
  // 3 shown, the top 3 must agree.
  for (int i = 0; i < shown.count; ++i) ASSERT_EQ(shown.CardFromTop(i).value, game.fullWaste.CardFromTop(i).value);
}

TEST_F(EndOfGameTest, RandomGamesWithUndoKeepEveryCardOnTheTable) {
  // A fixed seed repeats the same games on each run. The generator carries on from game to game,
  // so changing one game changes those after it.
  std::mt19937 random(99);
  const int32_t modes[] = {kOptionStandard, kOptionStandard | kOptionDrawThree, kOptionVegas | kOptionDrawThree,
                           kOptionDrawThree};
  for (int32_t options : modes) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "options " << options << " deal " << seed);
      StartHeadlessKlondike(seed, options);
      PlayRandomGame(random, {.maxActions = 250, .undoPercent = 10, .afterEachAction = [] {
                                // Skipped once a game is won, because the win takes the cards off
                                // the table.
                                if (WinsSoFar() == 0) ExpectEveryCardOnceOnTheTable();
                              }});
      // A failed ASSERT in the helper only leaves the helper, so the test has to stop itself here.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST_F(EndOfGameTest, WholeGameFromTheDealToTheWinWithTheMouse) {
  std::mt19937 random(1);
  uint32_t seed = 0;
  // Declared outside the loop so that the winning game's records can still be read after it.
  HeadlessKlondike headless{};
  PlayOutcome outcome;
  while (!outcome.won && seed < 200) {
    headless = StartHeadlessKlondike(++seed, kOptionStandard | kOptionTimedGame);
    headless.shell->answerPlayAgain = true;
    // Game time passes during play, one second for every three actions, so the win has seconds to
    // turn into a bonus.
    outcome = PlayRandomGame(random, {.actionsPerSecond = 3});
  }
  ASSERT_TRUE(outcome.won);
  EXPECT_EQ(headless.shell->playAgainQuestions, 1);
  ASSERT_EQ(headless.shell->leaderboardOffers.size(), 1u);
  const LeaderboardOffer offer = headless.shell->leaderboardOffers[0];
  EXPECT_EQ(offer.boardMode, 0);
  EXPECT_GE(offer.seconds, 1u);
  // Only a lower bound, since the points from play vary: a win at 300 s must offer at least 2333.
  // The check above keeps the divisor from being zero.
  EXPECT_GE(offer.score, static_cast<int32_t>(700000 / offer.seconds));  // the time bonus is in
  ExpectFoundationsFlashing(headless);
  EXPECT_FALSE(headless.shell->clockTimerRunning);
  // Yes: a fresh deal, nothing under way yet.
  EXPECT_EQ(game.stock->stack.count, 24);
  EXPECT_EQ(game.score, 0);
  EXPECT_EQ(game.elapsedSeconds, 0u);
  EXPECT_EQ(game.gameUnderWay, 0);
  EXPECT_FALSE(UndoHeld());
}

}  // namespace
