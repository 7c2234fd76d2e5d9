/*
 * Checks that a game kept on closing is stored as text in the settings and brought back at most
 * once. The fixture holds the settings in memory and routes the kept-game hooks to plain
 * variables, so a test can set what the hooks answer and see what they were told. A typical run
 * keeps a game, deals a new one as the next start would, then calls BringBackKeptGame and compares
 * the table's text form. Afterwards the entry must be gone, whether the game was taken or refused.
 */
#include "game/saved_game/kept_game.h"

#include <gtest/gtest.h>

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/saved_game/saved_game.h"
#include "game/saved_game/saved_game_text.h"
#include "settings/profile_functions.h"
#include "settings/settings_store.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/memory_profile.h"

namespace {

constexpr int32_t kOptions = kOptionStandard | kOptionTimedGame;

bool awaiting = false;
int resumed = 0;
uint32_t dealOnTable = 0;
bool dealsNumbered = false;

class KeptGameTest : public testing::Test {
 protected:
  void SetUp() override {
    IniPath = u"C:\\Games\\Quenlore.ini";
    awaiting = false;
    resumed = 0;
    dealsNumbered = false;
    InstallKeptGameHooks({[] { return awaiting; }, [] { ++resumed; },
                          [](uint32_t* n) {
                            *n = dealOnTable;
                            // Tells whether deals are numbered at all; the number itself is filled
                            // in either way.
                            return dealsNumbered;
                          },
                          [](uint32_t n) { dealOnTable = n; }});
    StartHeadlessKlondike(99, kOptions);
  }
  void TearDown() override {
    EndHeadlessKlondike();
    InstallKeptGameHooks({});
  }
  const std::u16string* Stored() { return files.Find(IniPath, kSavedGameSection, u"Game"); }
  // Installed while the fixture is constructed, hence before SetUp runs.
  MemoryProfile& files = InstallMemoryProfile();
};

TEST_F(KeptGameTest, TheOptionIsOffUntilTurnedOnAndLivesInItsOwnSection) {
  EXPECT_FALSE(KeepGameOnClose());
  SetKeepGameOnClose(false);
  EXPECT_TRUE(files.files.empty());  // the default is not written
  SetKeepGameOnClose(true);
  EXPECT_TRUE(KeepGameOnClose());
  ASSERT_NE(files.Find(IniPath, kSavedGameSection, u"KeepOnClose"), nullptr);
  EXPECT_EQ(*files.Find(IniPath, kSavedGameSection, u"KeepOnClose"), u"1");
}

TEST_F(KeptGameTest, AKeptGameComesBackOnceWithItsCountAndDealNumber) {
  SetKeepGameOnClose(true);
  for (int i = 0; i < 5; ++i) ClickStock();
  game.elapsedSeconds = 42;
  awaiting = true;
  dealsNumbered = true;
  dealOnTable = 123456789;
  const std::u16string kept = FormatSavedGame(CaptureGame());
  KeepGameForLater();
  ASSERT_NE(Stored(), nullptr);

  NewDeal();  // the next start deals before it looks for a kept game
  // Cleared so that the number found below must have come from the stored game.
  dealOnTable = 0;
  ASSERT_TRUE(BringBackKeptGame());
  EXPECT_EQ(FormatSavedGame(CaptureGame()), kept);
  EXPECT_EQ(game.clockRunning, 0);  // it runs again at the first card action
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(dealOnTable, 123456789u);
  EXPECT_TRUE(Stored() == nullptr || Stored()->empty());
  EXPECT_FALSE(BringBackKeptGame());
}

TEST_F(KeptGameTest, NothingComesBackWhenTheOptionIsOffOrTheGameIsDamaged) {
  struct Case {
    const char* what;
    bool keep;
    bool damage;
  };
  const Case cases[] = {{"option off", false, false}, {"damaged", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetKeepGameOnClose(true);
    ClickStock();
    KeepGameForLater();
    ASSERT_NE(Stored(), nullptr);
    if (c.damage) {
      // A copy to edit, so the stored text changes only through the write below.
      std::u16string text = *Stored();
      text.replace(text.size() - 2, 2, text.substr(text.find(u" K=") + 3, 2));  // a stock card twice
      Profile().writeString(IniPath, kSavedGameSection, u"Game", text);
    }
    // Set after the game was stored, so with the option off there is still a stored game to
    // refuse.
    SetKeepGameOnClose(c.keep);
    NewDeal();
    const std::u16string dealt = FormatSavedGame(CaptureGame());
    EXPECT_FALSE(BringBackKeptGame());
    EXPECT_EQ(FormatSavedGame(CaptureGame()), dealt);
    EXPECT_TRUE(Stored() == nullptr || Stored()->empty());
  }
}

TEST_F(KeptGameTest, AnEmptyTableLeavesNothingToKeep) {
  SetKeepGameOnClose(true);
  ClickStock();
  KeepGameForLater();
  TheTable().ClearAllRegions();  // a won game, not played again
  // Keeping an empty table has to clear the entry written before, or the older game would come
  // back at the next start.
  KeepGameForLater();
  EXPECT_TRUE(Stored() == nullptr || Stored()->empty());
}

}  // namespace
