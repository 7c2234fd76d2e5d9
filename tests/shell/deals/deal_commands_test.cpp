/*
 * Runs the restart, select and hint commands against a headless table and checks the cards, deal
 * number, score and flashing piles they leave. The deal tests copy the thirteen piles with
 * TakePiles, disturb or redeal the table, then compare with SamePiles, which works because a deal
 * number fully determines the layout. Dialogs and status notes are replaced through
 * InstallDealCommandHooks, and TearDown clears those hooks and any hint before the table ends.
 */
#include "shell/deals/deal_commands.h"

#include <gtest/gtest.h>

#include "game/deals/deal_numbers.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/kept_game.h"
#include "i18n/text_lookup.h"
#include "settings/settings_store.h"
#include "shell/commands.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/memory_profile.h"

namespace {

class DealCommandsTest : public testing::Test {
 protected:
  void TearDown() override {
    ForgetHint();
    InstallDealCommandHooks({});
    EndHeadlessKlondike();
  }
};

// Compares card values and their order in each pile, but not which way the cards face.
bool SamePiles(const CardStack (&a)[13], const CardStack (&b)[13]) {
  for (int i = 0; i < 13; ++i) {
    if (a[i].count != b[i].count) return false;
    for (int k = 0; k < a[i].count; ++k)
      if (a[i].cards[k].value != b[i].cards[k].value) return false;
  }
  return true;
}

// The ids skip 3, 8 and 9, which are no piles, so the thirteen entries fill the array exactly and
// in the same order on each call.
void TakePiles(CardStack (&out)[13]) {
  const int ids[13] = {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16};
  for (int i = 0; i < 13; ++i) out[i] = PileOfId(ids[i])->stack;
}

// The limit is the largest 32-bit value: 4294967295 passes, and one more must be refused instead
// of wrapping to 0. The twenty-digit case would overflow even 64 bits. Signs, spaces and empty
// text are refused, while leading zeros are accepted.
TEST_F(DealCommandsTest, ParsesOnlyPlainNumbersThatFit) {
  struct Case {
    const char16_t* text;
    bool ok;
    uint32_t number;
  } cases[] = {{u"0", true, 0},
               {u"4294967295", true, 4294967295u},
               {u"4294967296", false, 0},
               {u"", false, 0},
               {u"12a", false, 0},
               {u"-1", false, 0},
               {u" 7", false, 0},
               {u"00042", true, 42},
               {u"99999999999999999999", false, 0}};
  for (const Case& c : cases) {
    uint32_t number = 0;
    EXPECT_EQ(ParseDealNumber(c.text, &number), c.ok);
    // The output is checked just on success; what it holds after a refusal is left open.
    if (c.ok) {
      EXPECT_EQ(number, c.number);
    }
  }
}

TEST_F(DealCommandsTest, RestartDealsTheSamePilesAndCountsAsANewDeal) {
  StartHeadlessKlondike(777, kOptionVegas | kOptionKeepScore);
  const uint32_t number = CurrentDealNumber();
  EXPECT_EQ(number, 777u);  // nothing draws between the deal's start and its shuffle
  CardStack before[13], after[13];
  TakePiles(before);
  // Play a little first, so that the piles have to be dealt again to match the copy.
  ClickStock();
  DragCards(*game.tableau[0], 1, *game.tableau[1]);
  ASSERT_TRUE(DispatchCommandNumber(kCmdRestartDeal));
  TakePiles(after);
  EXPECT_TRUE(SamePiles(before, after));
  EXPECT_EQ(CurrentDealNumber(), number);
  // Two charges of 52: 0 - 52 for the first deal, then -52 - 52 for the restart.
  EXPECT_EQ(game.score, -104);  // Vegas with the score kept charges the restart as a deal
}

// A game kept over a restart of the program keeps its number: Restart deals its cards.
TEST_F(DealCommandsTest, AKeptGameRestartsItsOwnDeal) {
  IniPath = u"C:\\Games\\Quenlore.ini";
  InstallMemoryProfile();
  StartHeadlessKlondike(4242, kOptionStandard);
  // These hooks carry the deal number into the kept game and back out of it; the piles alone would
  // not tell Restart what to deal.
  InstallKeptGameHooks({.currentDealNumber = KeptDealNumber, .restoreDealNumber = RestoreKeptDealNumber});
  SetKeepGameOnClose(true);
  CardStack dealt[13], restarted[13];
  TakePiles(dealt);
  ClickStock();
  ASSERT_TRUE(KeepGameForLater());
  // Overwrites number 4242 with 5, so the check after BringBackKeptGame can pass just if the
  // number came from the kept game.
  DealNumber(5);  // the next start deals before it looks for a kept game
  ASSERT_TRUE(BringBackKeptGame());
  EXPECT_EQ(CurrentDealNumber(), 4242u);
  ASSERT_TRUE(DispatchCommandNumber(kCmdRestartDeal));
  TakePiles(restarted);
  EXPECT_TRUE(SamePiles(dealt, restarted));
  InstallKeptGameHooks({});
  SetKeepGameOnClose(false);
}

TEST_F(DealCommandsTest, SelectDealDealsTheNumberChosen) {
  StartHeadlessKlondike(1, kOptionStandard);
  // Stands in for the dialog: it receives the current number, writes the choice through the
  // pointer and returns true to accept it.
  InstallDealCommandHooks({.askDealNumber = [](uint32_t current, uint32_t* chosen) {
    EXPECT_EQ(current, 1u);
    *chosen = 987654321u;
    return true;
  }});
  ASSERT_TRUE(DispatchCommandNumber(kCmdSelectDeal));
  EXPECT_EQ(CurrentDealNumber(), 987654321u);
  CardStack chosen[13], again[13];
  TakePiles(chosen);
  DealNumber(987654321u);
  TakePiles(again);
  EXPECT_TRUE(SamePiles(chosen, again));
}

TEST_F(DealCommandsTest, HintFlashesTheCardToMoveAndWhereItGoes) {
  StartHeadlessKlondike(2614866u, kOptionStandard);  // its winning line begins 14 -> 11
  ASSERT_TRUE(DispatchCommandNumber(kCmdHint));
  // Comparing the two conditions checks both directions: piles 14 and 11 must flash, and the other
  // eleven must not.
  for (int id : {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16})
    EXPECT_EQ(PileOfId(id)->flashCount != 0, id == 14 || id == 11) << id;
}

TEST_F(DealCommandsTest, HintSaysWhenNoMoveIsLeft) {
  // Static, so the lambda can assign it without a capture.
  static const char16_t* note;
  // A marker that differs from null and from the real text, so a hook that was not called shows
  // up.
  note = u"unset";
  InstallDealCommandHooks({.setStatusNote = [](const char16_t* text) { note = text; }});
  StartHeadlessTable(kOptionStandard);
  // An empty table: nothing to move and no stock to turn.
  ASSERT_TRUE(DispatchCommandNumber(kCmdHint));
  EXPECT_EQ(note, GetText(kNoMoveLeftText));
}

}  // namespace
