/*
 * Checks that a game survives being written as text and read back, and that damaged texts and
 * unreachable positions are refused. The path is CaptureGame, FormatSavedGame, ParseSavedGame,
 * CheckSavedGame and ApplySavedGame: parsing judges the form, checking judges whether the rules
 * and options allow the position, and applying lays it on the global table. One test runs this
 * round after the actions of random games; the damage tests start from a known position and spoil
 * either its text or its fields.
 */
#include "game/saved_game/saved_game.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "game/klondike_rules.h"
#include "game/options.h"
#include "game/saved_game/saved_game_check.h"
#include "game/saved_game/saved_game_text.h"
#include "game/undo.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/random_klondike_player.h"

namespace {

// Cuts each unit to one char, which loses nothing for the plain ASCII compared here.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

class SavedGameTest : public testing::Test {
 protected:
  void TearDown() override { EndHeadlessKlondike(); }
};

// Holds a copy of the stack, so a view stays as it was while ApplySavedGame rewrites the piles.
struct PileView {
  CardStack stack;
  int dx, dy, faceMode, faceParam;
};

PileView ViewOf(const CardRegion& pile) {
  int param = 0;
  const int mode = pile.GetFaceMode(&param);
  return {pile.stack, pile.dx, pile.dy, mode, param};
}

void ExpectSameView(const PileView& a, const PileView& b) {
  ASSERT_EQ(a.stack.count, b.stack.count);
  for (int i = 0; i < a.stack.count; ++i) {
    EXPECT_EQ(a.stack.cards[i].value, b.stack.cards[i].value);
    EXPECT_EQ(a.stack.cards[i].faceUp, b.stack.cards[i].faceUp);
  }
  // An empty pile looks the same whatever its fan.
  if (a.stack.count == 0) return;
  EXPECT_EQ(a.dx, b.dx);
  EXPECT_EQ(a.dy, b.dy);
}

// Counts completed rounds, so that the test cannot pass by skipping them.
int roundTrips = 0;

// After every action of a played game: the game read back from its stored form passes
// the check, and laid out again it shows every pile as it was.
void RoundTripTheTable() {
  int cards = 0;
  for (const auto& pile : TheTable().regions) cards += pile->stack.count;
  if (cards != kDeckSize) return;  // a won game not played again leaves an empty table
  const std::u16string text = FormatSavedGame(CaptureGame());
  SavedGame read;
  ASSERT_TRUE(ParseSavedGame(text, read)) << Narrow(text);
  ASSERT_TRUE(CheckSavedGame(read, m_options)) << Narrow(text);
  EXPECT_EQ(FormatSavedGame(read), text);

  PileView before[13];
  int n = 0;
  for (const auto& pile : TheTable().regions) before[n++] = ViewOf(*pile);
  const UndoRecord undo = undoRecord;
  const int32_t wasteShown = game.wasteShown;
  // Applied to the running game, so play goes on from the restored position and a wrong restore
  // can also show in later rounds.
  ApplySavedGame(read);
  n = 0;
  for (const auto& pile : TheTable().regions) ExpectSameView(before[n++], ViewOf(*pile));
  // Tableau piles stand at list positions 6 to 12. The face-down parameter can exceed the cards
  // left in a pile, and the restored one is capped at the count: a parameter of 3 with 2 cards
  // comes back as 2.
  for (int i = 0; i < kTableauPiles; ++i) {
    int faceDown = 0;
    game.tableau[i]->GetFaceMode(&faceDown);
    EXPECT_EQ(faceDown, before[6 + i].faceParam < before[6 + i].stack.count ? before[6 + i].faceParam
                                                                            : before[6 + i].stack.count);
  }
  EXPECT_EQ(game.wasteShown, wasteShown);
  EXPECT_EQ(undoRecord.undoFrom, undo.undoFrom);
  EXPECT_EQ(undoRecord.undoCount, undo.undoCount);
  EXPECT_EQ(undoRecord.undoShown, undo.undoShown);
  ++roundTrips;
}

TEST_F(SavedGameTest, EveryPositionOfPlayedGamesComesBackAsItWas) {
  // Draw one and three, every scoring, with undos: face-down bases, empty piles,
  // waste groups, full foundations, recycled stocks and held undo records all occur.
  const int32_t modes[] = {kOptionStandard | kOptionTimedGame, kOptionStandard | kOptionDrawThree,
                           kOptionVegas | kOptionDrawThree, kOptionVegas | kOptionKeepScore, kOptionDrawThree};
  // A fixed seed gives the player the same random numbers on each run. Five modes with six deals
  // make 30 games of up to 400 actions, well above the 1000 rounds asked for at the end.
  std::mt19937 random(20);
  roundTrips = 0;
  for (int32_t options : modes)
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      StartHeadlessKlondike(seed * 7919, options);
      PlayStyle style;
      style.maxActions = 400;
      style.actionsPerSecond = 3;
      style.undoPercent = 10;
      style.afterEachAction = RoundTripTheTable;
      PlayRandomGame(random, style);
      EndHeadlessKlondike();
    }
  EXPECT_GT(roundTrips, 1000);
}

TEST_F(SavedGameTest, TheStoredFormIsOneLineOfNamedFields) {
  StartHeadlessTable(kOptionStandard | kOptionDrawThree);
  LayFoundation(0, kHearts, 2);
  LayPile(*game.tableau[1], {CardOf(5, kClubs), CardOf(13, kSpades), CardOf(12, kDiamonds)}, 1);
  LayWaste({CardOf(10, kClubs)});
  game.score = -7;
  game.elapsedSeconds = 61;
  game.passLimit = 3;
  game.wasteShown = 1;
  const std::u16string text = FormatSavedGame(CaptureGame());
  EXPECT_EQ(Narrow(text).substr(0, 55), "Q1 O=72 S=-7 T=61 P=0 L=3 M=0 W=1 V=1,1 G=0 C=0 U=-1,-1");
  // Slashes separate the piles, so three stand between four foundations and six between seven
  // tableau piles. The first tableau pile is empty here, and a small suit letter marks a face-down
  // card: 5c is covered, KS and QD are open.
  EXPECT_NE(Narrow(text).find(" X=TC F=AH2H/// R=/5cKSQD/////"), std::string::npos) << Narrow(text);
}

// A kept game to damage: a few turns and moves into a draw-three deal.
class DamagedGameTest : public SavedGameTest {
 protected:
  // Four turns of three cards leave 12 in the waste and 12 in the stock, with the foundations
  // still empty; several damage cases build on this.
  void SetUp() override {
    StartHeadlessKlondike(4242, kOptions);
    for (int i = 0; i < 4; ++i) ClickStock();
    good = CaptureGame();
    text = FormatSavedGame(good);
    ASSERT_TRUE(CheckSavedGame(good, kOptions));
  }
  static constexpr int32_t kOptions = kOptionStandard | kOptionDrawThree | kOptionTimedGame;
  SavedGame good;
  std::u16string text;
};

TEST_F(DamagedGameTest, TextsOutOfFormAreRefused) {
  const std::u16string pile = u" K=";
  // Finds the first stock card, written as rank then suit, so the card cases can spoil stockAt or
  // stockAt + 1.
  const size_t stockAt = text.find(pile) + pile.size();
  struct Case {
    const char* what;
    std::u16string damaged;
  };
  const Case cases[] = {
      {"empty", u""},
      {"another format mark", u"Q2" + text.substr(2)},
      {"cut short", text.substr(0, text.size() - 3)},
      {"a field twice", text + u" S=5"},
      {"an unknown field", text + u" Z=5"},
      {"a trailing blank", text + u" "},
      {"two blanks", u"Q1 " + text.substr(2)},
      {"a number with letters", std::u16string(text).replace(text.find(u" S=") + 3, 1, u"x")},
      {"a card of no rank", std::u16string(text).replace(stockAt, 1, u"1")},
      {"a card of no suit", std::u16string(text).replace(stockAt + 1, 1, u"x")},
      {"half a card", std::u16string(text).insert(stockAt, u"A")},
      {"a foundation short", std::u16string(text).replace(text.find(u" F=") + 3, 1, u"")},
      {"a ninth tableau pile", text + u"/"},
      {"an undo field short", std::u16string(text).replace(text.find(u" U=") + 3, 3, u"")},
      {"a NUL inside", std::u16string(text).insert(10, 1, u'\0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedGame read;
    // The check runs only on a text that parses, and a refusal by either step is enough.
    EXPECT_FALSE(ParseSavedGame(c.damaged, read) && CheckSavedGame(read, kOptions));
  }
}

TEST_F(DamagedGameTest, PositionsThatPlayCannotReachAreRefused) {
  struct Case {
    const char* what;
    void (*damage)(SavedGame&);
    int32_t options = kOptions;
  };
  const Case cases[] = {
      {"a card twice", [](SavedGame& s) { s.stock.cards[0] = s.stock.cards[1]; }},
      {"a card missing", [](SavedGame& s) { --s.stock.count; }},
      {"a face-up stock card", [](SavedGame& s) { s.stock.cards[3].faceUp = 1; }},
      {"a face-down turned card", [](SavedGame& s) { s.fullWaste.cards[0].faceUp = 0; }},
      {"a face-down base deeper than dealt", [](SavedGame& s) { s.tableau[0].cards[0].faceUp = 0; }},
      {"a face-up card under a face-down one", [](SavedGame& s) { s.tableau[3].cards[0].faceUp = 1; }},
      {"a foundation not starting with its Ace",
       [](SavedGame& s) {
         // An Ace would be a proper start, so columns with one on top are passed over. Four Aces
         // cannot cover seven columns, so the search ends at index 2 at the latest.
         int column = kTableauPiles - 1;
         while (IsAce(s.tableau[column].CardFromTop(0))) --column;
         s.foundations[0].Push(s.tableau[column].Pop());
       }},
      {"a broken run",
       [](SavedGame& s) {
         // Moves one stock card that does not fit onto the first tableau pile. The last stock card
         // fills the hole it leaves, so the 52 cards stay complete and the refusal rests on the
         // broken run.
         CardStack& stock = s.stock;
         for (int i = 0; i < stock.count; ++i) {
           Card card = stock.cards[i];
           if (IsOneBelowInOtherColour(card, s.tableau[0].CardFromTop(0))) continue;
           stock.cards[i] = stock.cards[--stock.count];
           card.faceUp = 1;
           s.tableau[0].Push(card);
           return;
         }
       }},
      {"a waste view of neither all nor the group", [](SavedGame& s) { s.wasteViewCards = 2; }},
      {"turned cards beyond the stock's", [](SavedGame& s) { s.fullWaste.Push(s.tableau[6].Pop()); }},
      {"a waste group larger than the waste", [](SavedGame& s) { s.wasteShown = s.fullWaste.count + 1; }},
      {"a waste group of four", [](SavedGame& s) { s.wasteShown = 4; }},
      {"a pass limit of another mode", [](SavedGame& s) { s.passLimit = 2; }},
      {"an undo of more cards than the pile holds", [](SavedGame& s) { s.undo.undoCount = 13; }},
      {"an undo onto no pile", [](SavedGame& s) { s.undo.undoTo = 3; }},
      {"an undo from and to one pile", [](SavedGame& s) { s.undo.undoFrom = s.undo.undoTo; }},
      {"a game of draw three under draw one", [](SavedGame&) {}, kOptionStandard | kOptionTimedGame},
      {"a game of Standard under Vegas", [](SavedGame&) {}, kOptionVegas | kOptionDrawThree | kOptionTimedGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedGame damaged = good;
    c.damage(damaged);
    SavedGame read;
    // The damaged position must still parse, so that the refusal below comes from CheckSavedGame
    // and not from the form of the text.
    ASSERT_TRUE(ParseSavedGame(FormatSavedGame(damaged), read));
    EXPECT_FALSE(CheckSavedGame(read, c.options));
  }
  // Keep score and the status bar do not change the rules a game is played by.
  EXPECT_TRUE(CheckSavedGame(good, kOptions | kOptionKeepScore | kOptionStatusBar));
}

}  // namespace
