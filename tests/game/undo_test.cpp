/*
 * Takes back one move of each kind in each scoring mode and compares the whole table with a
 * picture of it from before the move. ViewOfTable makes the picture, kUndoCases supplies the
 * positions and moves, and the main test runs each pair of mode and case on a fresh deal. One move
 * at most can be taken back, since the record is a single global that Undo empties. The remaining
 * tests cover what an undo leaves alone, the pass count, and records that must be ignored or
 * dropped.
 */
#include "game/undo.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/klondike_game.h"
#include "game/options.h"
#include "tests/support/headless_klondike.h"

namespace {

// Every card of every pile with its face, the waste's two views and its fan.
struct TableView {
  std::vector<std::vector<int>> piles;
  std::vector<int> fullWaste;
  int wasteShown, wasteDx, wasteDy;
  bool operator==(const TableView&) const = default;
};

// The faces of fullWaste are never shown, so only its values count.
std::vector<int> CardsOf(const CardStack& stack, bool withFaces) {
  std::vector<int> cards;
  // Doubling the value leaves room for the face in one number: a card of value 5 becomes 10 face
  // down and 11 face up, so no two different cards look alike.
  for (int i = 0; i < stack.count; ++i)
    cards.push_back(withFaces ? stack.cards[i].value * 2 + stack.cards[i].faceUp : stack.cards[i].value);
  return cards;
}

TableView ViewOfTable() {
  TableView view{{}, CardsOf(game.fullWaste, false), game.wasteShown, game.waste->dx, game.waste->dy};
  // Ids in this range need not all name a pile; those that give null are passed over.
  for (int id = kStockId; id < kFirstTableauId + kTableauPiles; ++id)
    if (CardRegion* pile = PileOfId(id)) view.piles.push_back(CardsOf(pile->stack, true));
  return view;
}

void EmptyTheStock() {
  while (game.stock->stack.count > 0) ClickStock();
}

// Plain function pointers, so the lambdas in the table capture nothing and reach the piles through
// the global game.
struct UndoCase {
  const char* what;
  int32_t drawOption;
  void (*lay)();   // the position before the move
  void (*move)();  // the move to take back
};

const UndoCase kUndoCases[] = {
    {"draw one turn", 0, [] {}, ClickStock},
    {"draw three turn over a fanned group", kOptionDrawThree, ClickStock, ClickStock},
    {"recycle", kOptionDrawThree, EmptyTheStock, ClickStock},
    {"waste to tableau", 0,
     [] {
       // The Two stays behind in the waste, so the undo has to put the Seven back on top of it.
       LayWaste({CardOf(2, kClubs), CardOf(7, kHearts)});
       LayPile(*game.tableau[1], {CardOf(8, kSpades)});
     },
     [] { DragCards(*game.waste, 1, *game.tableau[1]); }},
    {"waste to foundation from a fanned group", kOptionDrawThree,
     [] {
       // Nine, Five, Ace are turned in that order, which leaves the Ace on top, ready for the
       // foundation.
       LayPile(*game.stock, {CardOf(1, kDiamonds), CardOf(5, kSpades), CardOf(9, kClubs)});
       ClickStock();
     },
     [] { DoubleClickPile(*game.waste, 1); }},
    // Groups of one and two cards: the waste was on view whole, then fanned.
    {"waste to foundation from a group of one", kOptionDrawThree,
     [] {
       // The first click turns Queen, Nine and Five; the second finds just the Ace, which makes
       // the group of one.
       LayPile(*game.stock, {CardOf(1, kDiamonds), CardOf(5, kSpades), CardOf(9, kClubs), CardOf(12, kHearts)});
       ClickStock();
       ClickStock();
     },
     [] { DoubleClickPile(*game.waste, 1); }},
    {"waste to foundation from a group of two", kOptionDrawThree,
     [] {
       LayPile(*game.stock, {CardOf(1, kDiamonds), CardOf(5, kSpades)});
       ClickStock();
     },
     [] { DoubleClickPile(*game.waste, 1); }},
    {"recycle with a group of one on view", kOptionDrawThree,
     [] {
       LayPile(*game.stock, {CardOf(1, kDiamonds), CardOf(5, kSpades), CardOf(9, kClubs), CardOf(12, kHearts)});
       ClickStock();
       ClickStock();
     },
     ClickStock},
    {"tableau to foundation uncovering a face-down card", 0,
     [] {
       LayPile(*game.tableau[2], {CardOf(6, kClubs), CardOf(1, kSpades)}, 1);
     },
     [] { DoubleClickPile(*game.tableau[2], 1); }},
    {"tableau run to tableau", 0,
     [] {
       // The Eight and Seven move together onto the Nine and must come back in the same order on
       // the face-down Four.
       LayPile(*game.tableau[0], {CardOf(4, kHearts), CardOf(8, kHearts), CardOf(7, kClubs)}, 1);
       LayPile(*game.tableau[6], {CardOf(9, kSpades)});
     },
     [] { DragCards(*game.tableau[0], 2, *game.tableau[6]); }},
    {"foundation to tableau", 0,
     [] {
       LayFoundation(1, kHearts, 2);
       LayPile(*game.tableau[3], {CardOf(3, kClubs)});
     },
     [] { DragCards(*game.foundations[1], 1, *game.tableau[3]); }},
    {"foundation to foundation", 0, [] { LayFoundation(0, kClubs, 1); },
     [] { DragCards(*game.foundations[0], 1, *game.foundations[3]); }},
};

struct ModeCase {
  int32_t mode;
  int32_t scoreBefore;
  int32_t scoreAfterUndo;
};

TEST(UndoTest, UndoRestoresTheTableAndTheScoreOfEachMoveKind) {
  // Undo goes back to the score before the move, whatever the move itself earned or cost, and
  // Standard then takes 2 more: 50 becomes 48 for each case in the table.
  const ModeCase modes[] = {
      {kOptionStandard, 50, 48},
      {kOptionStandard, 1, 0},   // 2 below the score before, floor 0
      {kOptionVegas, -30, -30},  // exactly
      {0, 0, 0},
  };
  for (const ModeCase& mode : modes) {
    for (const UndoCase& c : kUndoCases) {
      SCOPED_TRACE(testing::Message() << c.what << ", options " << mode.mode);
      HeadlessKlondike headless = StartHeadlessKlondike(17, mode.mode | c.drawOption);
      c.lay();
      // Set after lay, because some positions are reached by clicking the stock and those clicks
      // could change the score.
      game.score = mode.scoreBefore;
      const TableView before = ViewOfTable();
      c.move();
      const int passesAfterMove = game.passCount;
      ASSERT_TRUE(UndoHeld());
      // If the move changed nothing in view, the comparison after the undo would prove nothing.
      ASSERT_FALSE(ViewOfTable() == before);

      Undo();
      EXPECT_TRUE(ViewOfTable() == before);
      EXPECT_EQ(game.score, mode.scoreAfterUndo);
      EXPECT_EQ(headless.shell->scoreShown, mode.scoreAfterUndo);
      EXPECT_FALSE(UndoHeld());
      EXPECT_FALSE(headless.shell->undoEnabled);
      // Passes are not given back, or undoing a recycle would renew the free ones.
      EXPECT_EQ(game.passCount, passesAfterMove);

      Undo();  // nothing left to take back
      EXPECT_TRUE(ViewOfTable() == before);
      EXPECT_EQ(game.score, mode.scoreAfterUndo);
    }
  }
  EndHeadlessKlondike();
}

TEST(UndoTest, AnUndoneRecycleStillCountsAsAPass) {
  StartHeadlessKlondike(3, kOptionStandard | kOptionDrawThree);
  game.score = 100;
  for (int pass = 1; pass <= 3; ++pass) {
    EmptyTheStock();
    ClickStock();  // free recycles 1..3
  }
  EmptyTheStock();
  ClickStock();  // the fourth recycle costs 20
  EXPECT_EQ(game.score, 80);
  // Back to the 100 from before the recycle, less 2, is 98. The stock is empty again, so the next
  // click recycles at once and pays 20 more: 78.
  Undo();
  EXPECT_EQ(game.passCount, 4);
  EXPECT_EQ(game.score, 98);
  ClickStock();  // recycled again: still a paid pass
  EXPECT_EQ(game.score, 78);
  EndHeadlessKlondike();
}

// Works on the record alone, with no table started. The second call names one pile twice and the
// third moves no cards, so the first call's pile and score must still stand.
TEST(UndoTest, RecordIgnoresMovesOntoTheSamePileAndOfNoCards) {
  RecordUndo(kWasteId, kFirstTableauId, 1, 10, 1);
  RecordUndo(kFirstTableauId, kFirstTableauId, 3, 20, 0);
  RecordUndo(kWasteId, kStockId, 0, 30, 0);
  EXPECT_EQ(undoRecord.undoTo, kFirstTableauId);
  EXPECT_EQ(undoRecord.undoScore, 10);
  ClearUndo();
}

TEST(UndoTest, RecordNamingNoPileIsDropped) {
  StartHeadlessTable(kOptionStandard);
  LayPile(*game.tableau[0], {CardOf(5, kClubs)});
  game.score = 40;
  for (int badId : {3, 8, 9, 17, 0}) {
    // Written straight into the record, past RecordUndo. The source id names no pile, so Undo must
    // empty the record without bringing in its score of 7 or taking the Five from the tableau.
    undoRecord = {badId, kFirstTableauId, 1, 7, 0};
    Undo();
    EXPECT_FALSE(UndoHeld());
    EXPECT_EQ(game.score, 40);
    EXPECT_EQ(game.tableau[0]->stack.count, 1);
  }
  EndHeadlessKlondike();
}

}  // namespace
