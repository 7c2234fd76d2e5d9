#include "game/solver/klondike_solver.h"

#include <gtest/gtest.h>

#include "game/hint/hint.h"
#include "game/hint/table_position.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/solver_replay.h"

namespace {

constexpr int32_t kStandardDrawOne = kOptionStandard;
constexpr int32_t kVegasDrawOne = kOptionVegas;

class SolverTest : public testing::Test {
 protected:
  void TearDown() override { EndHeadlessKlondike(); }
  SolverWorkspacePtr workspace = MakeSolverWorkspace(18);
  SolveBudget budget{.maxNodes = 200000, .maxSeconds = 30};
};

// Every card but the King of spades is home; the King lies alone on a tableau pile.
void LayOneMoveFromTheWin() {
  LayFoundation(0, kClubs, 13);
  LayFoundation(1, kDiamonds, 13);
  LayFoundation(2, kHearts, 13);
  LayFoundation(3, kSpades, 12);
  LayPile(*game.tableau[4], {CardOf(13, kSpades)});
}

// The King of spades lies on its face-down Ace, the other spades on the six
// piles beside it; the red and club foundations are full, so nothing moves.
void LayBlockedKing() {
  LayFoundation(0, kClubs, 13);
  LayFoundation(1, kDiamonds, 13);
  LayFoundation(2, kHearts, 13);
  const int tops[7] = {13, 12, 11, 10, 9, 8, 7};
  const int beneath[6] = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 6; ++i) LayPile(*game.tableau[i], {CardOf(beneath[i], kSpades), CardOf(tops[i], kSpades)}, 1);
  LayPile(*game.tableau[6], {CardOf(7, kSpades)});
}

// The Four of spades covers the Ace and can go only onto the Five of hearts,
// which lies on its foundation: it has to come back down onto the Six of clubs.
void LayWinThroughTheFoundation() {
  LayFoundation(0, kHearts, 5);
  LayFoundation(1, kDiamonds, 13);
  LayFoundation(2, kClubs, 5);
  LayPile(*game.tableau[0], {CardOf(1, kSpades), CardOf(4, kSpades)}, 1);
  LayPile(*game.tableau[1], {CardOf(6, kClubs)});
  LayPile(*game.tableau[2],
          {CardOf(13, kSpades), CardOf(12, kSpades), CardOf(11, kSpades), CardOf(10, kSpades), CardOf(9, kSpades),
           CardOf(8, kSpades), CardOf(7, kSpades), CardOf(6, kSpades), CardOf(5, kSpades), CardOf(3, kSpades),
           CardOf(2, kSpades)},
          10);
  LayPile(*game.tableau[3],
          {CardOf(13, kHearts), CardOf(12, kHearts), CardOf(11, kHearts), CardOf(10, kHearts), CardOf(9, kHearts),
           CardOf(8, kHearts), CardOf(7, kHearts), CardOf(6, kHearts)},
          7);
  LayPile(*game.tableau[4],
          {CardOf(13, kClubs), CardOf(12, kClubs), CardOf(11, kClubs), CardOf(10, kClubs), CardOf(9, kClubs),
           CardOf(8, kClubs), CardOf(7, kClubs)},
          6);
}

// The Ace of spades lies under the Two in the waste and the stock is empty:
// only turning the waste over brings the Ace up first.
void LaySpadesOnEveryPile() {
  LayFoundation(0, kClubs, 13);
  LayFoundation(1, kDiamonds, 13);
  LayFoundation(2, kHearts, 13);
  LayPile(*game.tableau[0],
          {CardOf(13, kSpades), CardOf(12, kSpades), CardOf(11, kSpades), CardOf(10, kSpades), CardOf(3, kSpades)}, 4);
  for (int i = 1; i < 7; ++i) LayPile(*game.tableau[i], {CardOf(i + 3, kSpades)});
}

// The Ace of spades lies under the Two in the waste and the stock is empty:
// only turning the waste over brings the Ace up first. Every pile is taken, so
// the Kings cannot come down from their foundations to make room for the spades.
void LayWinThroughARecycle() {
  LaySpadesOnEveryPile();
  LayWaste({CardOf(1, kSpades), CardOf(2, kSpades)});
}

TEST_F(SolverTest, HandMadePositionsGetTheirKnownAnswers) {
  struct Case {
    const char* name;
    void (*lay)();
    int32_t options;
    SolveVerdict verdict;
  } cases[] = {
      {"one move from the win", LayOneMoveFromTheWin, kStandardDrawOne, SolveVerdict::kWon},
      {"blocked King", LayBlockedKing, kStandardDrawOne, SolveVerdict::kLost},
      {"card back from a foundation", LayWinThroughTheFoundation, kStandardDrawOne, SolveVerdict::kWon},
      {"waste recycled", LayWinThroughARecycle, kStandardDrawOne, SolveVerdict::kWon},
      // Drawing three turns the Ace and the Two together, the Two on top.
      {"waste recycled, draw three", LayWinThroughARecycle, kStandardDrawOne | kOptionDrawThree, SolveVerdict::kLost},
      {"Vegas, no pass left", LayWinThroughARecycle, kVegasDrawOne, SolveVerdict::kLost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHeadlessTable(c.options);
    c.lay();
    const SolveResult result = SolvePosition(*workspace, PositionOnTable(), budget);
    ASSERT_EQ(result.verdict, c.verdict);
    if (c.verdict == SolveVerdict::kWon) {
      EXPECT_TRUE(ReplayOnTable(result.actions));
      EXPECT_EQ(WinsSoFar(), 1);
    }
    EndHeadlessKlondike();
  }
}

TEST_F(SolverTest, TheLastMoveIsTheOnlyAction) {
  StartHeadlessTable(kStandardDrawOne);
  LayOneMoveFromTheWin();
  const SolveResult result = SolvePosition(*workspace, PositionOnTable(), budget);
  ASSERT_EQ(result.actions.size(), 1u);
  EXPECT_EQ(result.actions[0].kind, SolverActionKind::kMoveCards);
  EXPECT_EQ(result.actions[0].from, kFirstTableauId + 4);
  EXPECT_EQ(result.actions[0].to, kFirstFoundationId + 3);
}

// The solver's lines for consecutive deal numbers, played with the mouse on the
// real piles, win every time.
void ExpectLinesWin(SolverWorkspace& workspace, int32_t options, SolverRules rules, uint32_t first, int deals,
                    int atLeastWon) {
  SolveBudget budget{.maxNodes = 20000, .maxSeconds = 30};
  int won = 0;
  for (uint32_t n = first; n < first + deals; ++n) {
    const SolveResult result = SolvePosition(workspace, DealPosition(n, rules), budget);
    if (result.verdict != SolveVerdict::kWon) continue;
    ++won;
    StartHeadlessKlondike(n, options);
    EXPECT_TRUE(ReplayOnTable(result.actions)) << "deal " << n;
    EXPECT_EQ(WinsSoFar(), 1) << "deal " << n;
    EndHeadlessKlondike();
  }
  EXPECT_GE(won, atLeastWon);  // the lines replayed must be more than a handful
}

TEST_F(SolverTest, WinningLinesWinTheRealGameDrawingOne) {
  ExpectLinesWin(*workspace, kStandardDrawOne, {.drawThree = false}, 1000, 200, 100);
}

TEST_F(SolverTest, WinningLinesWinTheRealGameDrawingThree) {
  ExpectLinesWin(*workspace, kStandardDrawOne | kOptionDrawThree, {.drawThree = true}, 2000, 200, 100);
}

TEST_F(SolverTest, WinningLinesWinTheRealGameInVegas) {
  ExpectLinesWin(*workspace, kVegasDrawOne | kOptionDrawThree, {.drawThree = true, .vegas = true}, 3000, 60, 5);
}

TEST_F(SolverTest, DealPositionIsTheTableDealtFromThatNumber) {
  StartHeadlessKlondike(123456789u, kStandardDrawOne | kOptionDrawThree);
  const SolverPosition table = PositionOnTable();
  const SolverPosition dealt = DealPosition(123456789u, {.drawThree = true});
  for (int i = 0; i < kSolverPiles; ++i) {
    ASSERT_EQ(table.tableau[i].count, dealt.tableau[i].count);
    EXPECT_EQ(table.tableau[i].faceDown, dealt.tableau[i].faceDown);
    for (int k = 0; k < dealt.tableau[i].count; ++k) EXPECT_EQ(table.tableau[i].cards[k], dealt.tableau[i].cards[k]);
  }
  ASSERT_EQ(table.talonCount, 24);
  for (int k = 0; k < 24; ++k) EXPECT_EQ(table.talon[k], dealt.talon[k]);
}

// Pinned, so that every build and every run deals the same cards for a number.
TEST_F(SolverTest, DealNumberOneIsTheSameEverywhere) {
  const SolverPosition p = DealPosition(1, {});
  const int tops[kSolverPiles] = {CardOf(7, kSpades), CardOf(6, kDiamonds), CardOf(7, kHearts), CardOf(3, kSpades),
                                  CardOf(2, kClubs),  CardOf(12, kSpades),  CardOf(9, kSpades)};
  for (int i = 0; i < kSolverPiles; ++i) EXPECT_EQ(p.tableau[i].cards[p.tableau[i].count - 1], tops[i]) << i;
  EXPECT_EQ(p.talon[0], CardOf(11, kSpades));  // the stock's top card, turned first
  EXPECT_EQ(p.talon[23], CardOf(6, kSpades));
}

TEST_F(SolverTest, HintsFollowedOneByOneWinTheGame) {
  StartHeadlessTable(kStandardDrawOne);
  LayWinThroughTheFoundation();
  HintMemory memory;
  for (int step = 0; step < 200 && WinsSoFar() == 0; ++step) {
    const Hint hint = HintFor(*workspace, PositionOnTable(), budget, &memory);
    ASSERT_EQ(hint.kind, HintKind::kAction);
    EXPECT_TRUE(hint.followsWinningLine);
    ASSERT_TRUE(ReplayOnTable({hint.action}));
  }
  EXPECT_EQ(WinsSoFar(), 1);
}

TEST_F(SolverTest, HintWithoutAWinningLine) {
  StartHeadlessTable(kStandardDrawOne);
  LayBlockedKing();
  Hint hint = HintFor(*workspace, PositionOnTable(), budget);
  EXPECT_EQ(hint.kind, HintKind::kNoMoveLeft);
  EXPECT_TRUE(hint.provenLost);
  EndHeadlessKlondike();

  // Lost, yet a move is left: the stock still turns its last card (Vegas, one pass).
  StartHeadlessTable(kVegasDrawOne);
  LaySpadesOnEveryPile();
  LayPile(*game.tableau[0], {CardOf(13, kSpades), CardOf(12, kSpades), CardOf(11, kSpades), CardOf(10, kSpades)}, 3);
  LayWaste({CardOf(1, kSpades), CardOf(2, kSpades)});
  CardStack stock;
  stock.Push(Card{CardOf(3, kSpades), 0});
  game.stock->SetStack(stock);
  hint = HintFor(*workspace, PositionOnTable(), budget);
  EXPECT_TRUE(hint.provenLost);
  ASSERT_EQ(hint.kind, HintKind::kAction);
  EXPECT_FALSE(hint.followsWinningLine);
  EXPECT_EQ(hint.action.kind, SolverActionKind::kStockClick);
}

}  // namespace
