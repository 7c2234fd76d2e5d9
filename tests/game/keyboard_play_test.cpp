// Keyboard play on the Klondike piles: where the cursor goes, and that picking up
// and dropping follow the same rules, scoring and undo record as the mouse.
#include <gtest/gtest.h>

#include "cards/card_table.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"

namespace {

// Region indices in creation order.
constexpr int kStockPile = 0, kWastePile = 1, kFirstFoundationPile = 2, kFirstTableauPile = 6;
// As a cursor card this stands for the pile's top card, whatever its index: on a waste of three
// cards CursorCard turns it into 2, and on an empty pile it gives -1.
constexpr int kTop = -1;

// Each test starts on a fresh table with the default options, then lays the piles it needs.
class KeyboardPlayTest : public testing::Test {
 protected:
  void SetUp() override { headless = StartHeadlessTable(kDefaultOptions); }
  void TearDown() override { EndHeadlessKlondike(); }
  // The cursor stands shown at pile (and card) like after some earlier keys.
  static void PlaceCursor(int pile, int card = kTop) {
    // Writes the cursor's fields directly, because the first key on a hidden cursor would be used
    // up by showing it.
    KeyboardCursor& cursor = TheKeyboardCursor();
    cursor.shown = true;
    cursor.pile = pile;
    cursor.card = card;
  }
  // Drops the result of OnTableKey, which tells whether the key was used. The Esc test needs that
  // answer and calls OnTableKey itself.
  static void Press(CursorKey key) { OnTableKey(TheTable(), key); }
  // Resolves the stored card into an index in the pile under the cursor. The raw field may hold
  // kTop, which could not be compared with an expected index such as 4.
  static int CursorCardNow() {
    const KeyboardCursor& cursor = TheKeyboardCursor();
    return CursorCard(*TheTable().regions[cursor.pile], cursor.card);
  }
  HeadlessKlondike headless{};
};

struct MoveCase {
  const char* what;
  int pile, card;
  CursorKey key;
  int pileAfter, cardAfter;  // cardAfter as CursorCard reports it (-1 on an empty pile)
};

// The top row and the tableau share seven columns: stock, waste, a gap, then four foundations. So
// column 2 leads from the waste (region 1) down to tableau 2 (region 7), and column 4 from
// foundation 1 (region 2) to tableau 4 (region 9). Nothing is picked up, so one layout serves all
// the cases.
TEST_F(KeyboardPlayTest, ArrowsAndTabMoveOverPilesAndFaceUpCards) {
  // Draw three: the waste fans three cards; tableau 4 holds two face-down and three face-up cards.
  m_options |= kOptionDrawThree;
  LayWaste({CardOf(2, kClubs), CardOf(9, kHearts), CardOf(5, kSpades)});
  LayPile(*game.stock, {CardOf(3, kClubs), CardOf(4, kClubs)});
  // The last argument counts the face-down cards from the bottom, so indices 0 and 1 are face down
  // and the cursor can climb from 4 to 2 before it leaves the pile.
  LayPile(*game.tableau[3],
          {CardOf(13, kClubs), CardOf(12, kClubs), CardOf(10, kSpades), CardOf(9, kHearts), CardOf(8, kClubs)}, 2);
  LayPile(*game.tableau[1], {CardOf(6, kClubs), CardOf(1, kClubs)}, 1);
  const int t4 = kFirstTableauPile + 3;
  const MoveCase cases[] = {
      {"right from the stock to the waste", kStockPile, kTop, CursorKey::kRight, kWastePile, 2},
      {"right from the waste skips the gap to foundation 1", kWastePile, kTop, CursorKey::kRight, kFirstFoundationPile,
       -1},
      {"right from the last foundation stays", kFirstFoundationPile + 3, kTop, CursorKey::kRight,
       kFirstFoundationPile + 3, -1},
      {"left from the stock stays", kStockPile, kTop, CursorKey::kLeft, kStockPile, 1},
      {"down from the waste to tableau 2, its top card", kWastePile, kTop, CursorKey::kDown, kFirstTableauPile + 1, 1},
      {"down from foundation 1 to tableau 4, its top card", kFirstFoundationPile, kTop, CursorKey::kDown, t4, 4},
      {"up climbs a fan's face-up cards", t4, 4, CursorKey::kUp, t4, 3},
      {"up from the lowest face-up card leaves the fan", t4, 2, CursorKey::kUp, kFirstFoundationPile, -1},
      {"down goes toward the top card", t4, 2, CursorKey::kDown, t4, 3},
      {"down on a fan's top card stays", t4, 4, CursorKey::kDown, t4, 4},
      {"up from an empty tableau pile goes to the top row", kFirstTableauPile, kTop, CursorKey::kUp, kStockPile, 1},
      {"up on the waste does not climb its fan", kWastePile, kTop, CursorKey::kUp, kWastePile, 2},
      {"up on a face-down top card leaves the pile", kFirstTableauPile + 1, kTop, CursorKey::kUp, kWastePile, 2},
      {"tab steps to the next pile", kWastePile, kTop, CursorKey::kNextPile, kFirstFoundationPile, -1},
      {"tab after the last pile wraps to the stock", 12, kTop, CursorKey::kNextPile, kStockPile, 1},
      {"shift+tab before the stock wraps to the last pile", kStockPile, kTop, CursorKey::kPreviousPile, 12, -1},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceCursor(c.pile, c.card);
    Press(c.key);
    EXPECT_EQ(TheKeyboardCursor().pile, c.pileAfter);
    EXPECT_EQ(CursorCardNow(), c.cardAfter);
  }
}

TEST_F(KeyboardPlayTest, TheFirstKeyOnlyShowsTheCursorAndAMousePressHidesIt) {
  LayPile(*game.tableau[0], {CardOf(8, kSpades)});
  KeyboardCursor& cursor = TheKeyboardCursor();
  // Sets the pile while the cursor stays hidden; PlaceCursor would show it, and the first press
  // would then pick up the Eight.
  cursor.pile = kFirstTableauPile;
  ASSERT_FALSE(cursor.shown);
  Press(CursorKey::kPickOrDrop);
  EXPECT_TRUE(cursor.shown);
  EXPECT_FALSE(KeyboardLiftInProgress());  // nothing picked up by the showing key
  EXPECT_EQ(cursor.pile, kFirstTableauPile);

  Press(CursorKey::kPickOrDrop);
  ASSERT_TRUE(KeyboardLiftInProgress());
  // Called in the middle of a lift: hiding has to end the lift as well, or the Eight would belong
  // to no pile.
  HideKeyboardCursor(TheTable());
  EXPECT_FALSE(cursor.shown);
  EXPECT_FALSE(KeyboardLiftInProgress());
  EXPECT_EQ(game.tableau[0]->stack.count, 1);  // the cards went home
}

// The Seven of hearts lies at index 0 and the Six of clubs at index 1 of tableau 2, so the cursor
// card decides how long a run is lifted. A refused drop ends the lift too, with the cards back
// where they came from.
TEST_F(KeyboardPlayTest, PickUpAndDropFollowTheMouseRules) {
  struct DropCase {
    const char* what;
    int target;  // Bottom card of tableau 1, picked from tableau 2 holding Seven of hearts with a Six on it.
    int card;    // cursor card on tableau 2
    bool accepted;
  };
  const DropCase cases[] = {
      {"run onto a black Eight", CardOf(8, kSpades), 0, true},
      {"run onto a red Eight", CardOf(8, kDiamonds), 0, false},
      {"only the Six onto a black Eight", CardOf(8, kSpades), 1, false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartHeadlessTable(kDefaultOptions);
    LayPile(*game.tableau[0], {c.target});
    LayPile(*game.tableau[1], {CardOf(7, kHearts), CardOf(6, kClubs)});
    RecordUndo(kStockId, kWasteId, 1, 0, 1);  // an earlier move's record
    const UndoRecord before = undoRecord;

    PlaceCursor(kFirstTableauPile + 1, c.card);
    Press(CursorKey::kPickOrDrop);
    ASSERT_TRUE(KeyboardLiftInProgress());
    // A card's index equals the number of cards below it: lifting from index 1 leaves one card,
    // from index 0 none.
    EXPECT_EQ(game.tableau[1]->stack.count, c.card);  // lifted off the pile
    Press(CursorKey::kLeft);
    EXPECT_EQ(TheKeyboardCursor().pile, kFirstTableauPile);
    Press(CursorKey::kPickOrDrop);
    EXPECT_FALSE(KeyboardLiftInProgress());

    // With two cards in the pile, a lift from index 0 moves 2 and one from index 1 moves 1. The
    // accepted run makes 1 + 2 = 3 cards on tableau 1.
    const int moved = 2 - c.card;
    EXPECT_EQ(game.tableau[0]->stack.count, c.accepted ? 1 + moved : 1);
    EXPECT_EQ(game.tableau[1]->stack.count, c.accepted ? c.card : 2);
    if (c.accepted) {
      EXPECT_EQ(undoRecord.undoFrom, kFirstTableauId + 1);
      EXPECT_EQ(undoRecord.undoTo, kFirstTableauId);
      EXPECT_EQ(undoRecord.undoCount, moved);
    } else {
      EXPECT_EQ(undoRecord.undoFrom, before.undoFrom);
      EXPECT_EQ(undoRecord.undoTo, before.undoTo);
      EXPECT_EQ(undoRecord.undoCount, before.undoCount);
    }
  }
}

TEST_F(KeyboardPlayTest, WastePlayScoresLikeADrag) {
  LayWaste({CardOf(7, kHearts)});
  LayPile(*game.tableau[2], {CardOf(8, kClubs)});
  PlaceCursor(kWastePile);
  Press(CursorKey::kPickOrDrop);
  Press(CursorKey::kDown);  // the waste's column leads to tableau 2: one more step right
  Press(CursorKey::kRight);
  ASSERT_EQ(TheKeyboardCursor().pile, kFirstTableauPile + 2);
  Press(CursorKey::kPickOrDrop);
  EXPECT_EQ(game.tableau[2]->stack.count, 2);
  EXPECT_EQ(game.waste->stack.count, 0);
  EXPECT_EQ(game.score, 5);  // Standard: waste to tableau
}

TEST_F(KeyboardPlayTest, EscPutsPickedUpCardsBackAndIsLeftAloneOtherwise) {
  LayPile(*game.tableau[0], {CardOf(9, kClubs), CardOf(8, kHearts)});
  PlaceCursor(kFirstTableauPile, 0);
  EXPECT_FALSE(OnTableKey(TheTable(), CursorKey::kPutBack));  // the leaderboard's key then
  Press(CursorKey::kPickOrDrop);
  // Moves the cursor off the source pile first, so the cards must return to where they were lifted
  // and not to the pile under the cursor.
  Press(CursorKey::kRight);
  EXPECT_TRUE(OnTableKey(TheTable(), CursorKey::kPutBack));
  EXPECT_FALSE(KeyboardLiftInProgress());
  EXPECT_EQ(game.tableau[0]->stack.count, 2);
  EXPECT_FALSE(UndoHeld());
}

TEST_F(KeyboardPlayTest, PressOnAFaceDownTopCardTurnsItAndPicksNothingUp) {
  // Both cards lie face down, so the checks can tell that just the top one, at index 1, was
  // turned.
  LayPile(*game.tableau[0], {CardOf(9, kClubs), CardOf(8, kHearts)}, 2);
  PlaceCursor(kFirstTableauPile);
  Press(CursorKey::kPickOrDrop);
  EXPECT_FALSE(KeyboardLiftInProgress());
  EXPECT_TRUE(game.tableau[0]->stack.cards[1].faceUp);
  EXPECT_FALSE(game.tableau[0]->stack.cards[0].faceUp);
  EXPECT_EQ(game.tableau[0]->stack.count, 2);
  EXPECT_EQ(game.score, 5);
}

TEST_F(KeyboardPlayTest, PressOnTheStockTurnsIt) {
  LayPile(*game.stock, {CardOf(3, kClubs), CardOf(4, kClubs)});
  PlaceCursor(kStockPile);
  Press(CursorKey::kPickOrDrop);
  EXPECT_EQ(game.stock->stack.count, 1);
  EXPECT_EQ(game.waste->stack.count, 1);
  EXPECT_EQ(game.waste->stack.cards[0].value, CardOf(4, kClubs));
}

TEST_F(KeyboardPlayTest, FoundationKeyMovesOnlyTheTopCard) {
  LayPile(*game.tableau[0], {CardOf(2, kHearts), CardOf(1, kHearts)});
  PlaceCursor(kFirstTableauPile, 0);  // on the Two, under the Ace
  Press(CursorKey::kToFoundation);
  EXPECT_EQ(game.foundations[0]->stack.count, 0);
  Press(CursorKey::kDown);
  Press(CursorKey::kToFoundation);
  EXPECT_EQ(game.foundations[0]->stack.count, 1);
  // No arrow key comes before this press: the cursor has to settle on the Two by itself once the
  // Ace is gone.
  Press(CursorKey::kToFoundation);  // the Two is now the top card
  EXPECT_EQ(game.foundations[0]->stack.count, 2);
  EXPECT_EQ(game.tableau[0]->stack.count, 0);
}

}  // namespace
