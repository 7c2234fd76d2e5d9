/*
 * Plays one move of each kind with the simulated mouse on a freshly started table and compares
 * game.score with the figure expected for the scoring mode. Each row starts a table with its
 * options, writes the score to begin from and hands its move to LayAndMake, which lays the cards
 * and reports whether the move went through. The score is a field of the global game, so it is
 * written after the start and before the move.
 */
#include <gtest/gtest.h>

#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"

namespace {

enum Move {
  kWasteToTableau,
  kWasteToFoundation,
  kTableauToFoundation,
  kFoundationToTableau,
  kFoundationToFoundation,
  kTableauToTableau,
  kTurnTableauCard,
};

// Lays a small position for the move and makes it with the mouse; true when it was accepted.
bool LayAndMake(Move move) {
  switch (move) {
    case kWasteToTableau:
      LayWaste({CardOf(7, kHearts)});
      LayPile(*game.tableau[1], {CardOf(8, kSpades)});
      return DragCards(*game.waste, 1, *game.tableau[1]);
    case kWasteToFoundation: LayWaste({CardOf(1, kHearts)}); return DragCards(*game.waste, 1, *game.foundations[0]);
    case kTableauToFoundation:
      LayPile(*game.tableau[0], {CardOf(1, kHearts)});
      // The double-click's outcome is read from the foundation, which must then hold the Ace.
      DoubleClickPile(*game.tableau[0], 1);
      return game.foundations[0]->stack.count == 1;
    case kFoundationToTableau:
      LayFoundation(0, kHearts, 2);
      LayPile(*game.tableau[1], {CardOf(3, kSpades)});
      return DragCards(*game.foundations[0], 1, *game.tableau[1]);
    case kFoundationToFoundation:
      LayFoundation(0, kHearts, 1);
      return DragCards(*game.foundations[0], 1, *game.foundations[1]);
    case kTableauToTableau:
      LayPile(*game.tableau[0], {CardOf(7, kHearts)});
      LayPile(*game.tableau[1], {CardOf(8, kSpades)});
      return DragCards(*game.tableau[0], 1, *game.tableau[1]);
    case kTurnTableauCard:
      // The closing 1 lays the single card face down, so that the click has a card to turn.
      LayPile(*game.tableau[0], {CardOf(7, kHearts)}, 1);
      ClickPile(*game.tableau[0], 1);
      return game.tableau[0]->stack.cards[0].faceUp == 1;
  }
  return false;
}

struct ScoreCase {
  Move move;
  int32_t options;
  int32_t scoreBefore;
  int32_t scoreAfter;
};

TEST(ScoringTest, EachMoveScoresByMode) {
  const int32_t standard = kOptionStandard, vegas = kOptionVegas, none = 0;
  // Standard pays 5 for waste to tableau or a turned card and 10 for a foundation, and takes 15
  // for a card brought back: 40 - 15 = 25. Vegas pays 5 for a card going up and takes 5 for one
  // coming down.
  const ScoreCase cases[] = {
      {kWasteToTableau, standard, 0, 5},
      {kWasteToTableau, vegas, -52, -52},
      {kWasteToTableau, none, 0, 0},
      {kWasteToFoundation, standard, 0, 10},
      {kWasteToFoundation, vegas, -22, -17},
      {kWasteToFoundation, none, 0, 0},
      {kTableauToFoundation, standard, 7, 17},
      {kTableauToFoundation, vegas, -52, -47},
      {kFoundationToTableau, standard, 40, 25},
      {kFoundationToTableau, standard, 12, 0},  // floor 0, not -3
      {kFoundationToTableau, vegas, -22, -27},
      {kFoundationToTableau, vegas, -47, -52},
      {kFoundationToTableau, vegas, -48, -52},  // clamped, not -53
      {kFoundationToTableau, vegas, -94, -52},  // a carried-over total below -47 is set to -52
      {kFoundationToTableau, none, 0, 0},
      {kFoundationToFoundation, standard, 30, 30},
      {kFoundationToFoundation, vegas, -30, -30},
      {kTableauToTableau, standard, 30, 30},
      {kTurnTableauCard, standard, 0, 5},
      {kTurnTableauCard, vegas, -52, -52},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.move << " options " << c.options << " from " << c.scoreBefore);
    HeadlessKlondike headless = StartHeadlessTable(c.options);
    game.score = c.scoreBefore;
    // A refused move would leave the score alone and so pass the rows that expect no change; it
    // has to end the test.
    ASSERT_TRUE(LayAndMake(c.move));
    EXPECT_EQ(game.score, c.scoreAfter);
    // The undo entry keeps the score from before; the status bar shows the one after.
    if (UndoHeld()) {
      EXPECT_EQ(undoRecord.undoScore, c.scoreBefore);
    }
    if (c.scoreAfter != c.scoreBefore) {
      EXPECT_EQ(headless.shell->scoreShown, c.scoreAfter);
    }
  }
  EndHeadlessKlondike();
}

}  // namespace
