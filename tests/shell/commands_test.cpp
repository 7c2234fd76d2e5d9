/*
 * Sends command numbers through DispatchCommandNumber and compares the recorder's log, the return
 * value and the shell's globals with tables of expected results. The fixture installs the recorder
 * for each test, and the loops clear its log between cases, because steps would otherwise pile up.
 * A false return does not mean that nothing happened: theme, sound and Escape commands act and
 * still return false. The last test calls SiteRootFor directly, since its inputs are all passed as
 * arguments.
 */
#include "shell/commands.h"

#include <gtest/gtest.h>

#include "game/options.h"
#include "i18n/language_archive.h"
#include "i18n/text_lookup.h"
#include "shell/shell_state.h"
#include "shell/site_root.h"
#include "tests/shell/command_recorder.h"
#include "themes/table_theme.h"

namespace {

class Commands : public testing::Test {
 protected:
  // The initializer runs while the fixture is built, so hooks are in place and globals reset
  // before the test body starts. The reference stays valid because the recorder is a static
  // object.
  CommandRecorder& recorder = InstallCommandRecorder();
  void TearDown() override { RemoveCommandRecorder(); }
};

// The recorder's default time zone reading, result 1 with bias 0, leads to this root when the
// language is English.
constexpr char kRegional[] = "https://www.quenlore.org";

TEST_F(Commands, EachCommandReachesItsOwnerWithItsResult) {
  struct Case {
    int command;
    // The view set before the command. It matters for 1001, which has to bring view 2 back to 0.
    int startView;
    // The expected return value, separate from the effect: 4000 changes the view and invalidates
    // the window, yet returns false.
    bool handled;
    std::string log;
    // The view afterwards. Commands 4000 to 4002 select views 1 to 3, that is the command minus
    // 3999, whichever view was showing.
    int view;
  } cases[] = {
      {1001, 2, true, "layout deal caption:none", 0},  // the table gets its area back before the deal
      {1002, 0, true, "undo", 0},
      {1003, 0, true, "cardback(modal)", 0},
      {1004, 0, true, "options(modal)", 0},
      {1005, 0, true, "postclose", 0},
      {1006, 0, true, "help", 0},
      {3001, 0, true, "save", 0},
      {3002, 0, true, "copy", 0},
      {3003, 0, true, "mail", 0},
      {3200, 0, true, "language:3200(modal)", 0},
      {3291, 0, true, "language:3291(modal)", 0},
      {3300, 0, true, "language:3300(modal)", 0},
      {3400, 0, true, std::string("open:") + kRegional + "?seite=Freeware/Quenlore/Eula", 0},
      {3401, 0, true, std::string("open:") + kRegional + "?seite=Freeware/Quenlore/History", 0},
      {3402, 0, true,
       std::string("open:") + kRegional + "?spende&item_name=Freeware Kestrelin Quenlore&Program=Quenlore", 0},
      {3404, 0, true, std::string("open:") + kRegional + "?seite=faq-Quenlore", 0},
      {3405, 0, true, "uninstall(modal)", 0},
      {3406, 0, true, "sendclose", 0},
      {3407, 0, true, std::string("open:") + kRegional + "?seite=Freeware/Quenlore", 0},
      {3408, 0, true, "reset(modal)", 0},
      {4000, 0, false, "layout invalidate", 1},
      {4001, 0, true, "layout invalidate", 2},
      {4002, 1, true, "layout invalidate", 3},
      {4120, 0, true, "statistics(modal)", 0},
      {40001, 0, true, "automove", 0},
      // Numbers next to the known ranges do nothing.
      {0, 0, false, "", 0},
      {1007, 0, false, "", 0},
      {3199, 0, false, "", 0},
      {3301, 0, false, "", 0},
      {3403, 0, false, "", 0},
      {3500, 0, false, "", 0},
      {3512, 0, false, "", 0},
      {40003, 0, false, "", 0},
  };
  for (const Case& c : cases) {
    recorder.log.clear();
    leaderboardView = c.startView;
    EXPECT_EQ(DispatchCommandNumber(c.command), c.handled) << c.command;
    EXPECT_EQ(recorder.log, c.log) << c.command;
    EXPECT_EQ(leaderboardView, c.view) << c.command;
    // The flag must be down again after each command. Together with "(modal)" in the log, this
    // shows it was raised just around the hook call.
    EXPECT_EQ(modalUiActive, 0) << c.command;
  }
}

// A theme's menu command is 3501 plus its index, so 3509 selects theme 8 and leaving theme 10
// unchecks 3511. In the first case theme 3 is chosen again through 3504: no write is logged, but
// the uncheck, rebuild and redraw steps still run. The old item must be unchecked before m_theme
// changes, or its number would be lost.
TEST_F(Commands, ThemeCommandsWriteOnlyARealChangeButAlwaysRebuild) {
  struct Case {
    int theme, command;
    std::string log;
    int themeAfter;
  } cases[] = {
      {3, 3504, "uncheck:3504 rebuild invalidate menubar", 3},
      {0, 3509, "uncheck:3501 write:m_theme=8 rebuild invalidate menubar", 8},
      {10, 3501, "uncheck:3511 write:m_theme=0 rebuild invalidate menubar", 0},
      {11, 3501, "uncheck:3512 write:m_theme=0 rebuild invalidate menubar", 0},
  };
  for (const Case& c : cases) {
    recorder.log.clear();
    m_theme = c.theme;
    EXPECT_FALSE(DispatchCommandNumber(c.command));
    EXPECT_EQ(recorder.log, c.log);
    EXPECT_EQ(m_theme, c.themeAfter);
  }
}

// The new value is compared with the stored one, not with the old live one. In the third case
// sound is off while 1 is stored, so toggling to 1 already matches the store and writes nothing.
TEST_F(Commands, SoundToggleWritesOnlyWhenTheStoredFlagDiffers) {
  struct Case {
    int live, stored, liveAfter;
    std::string log;
  } cases[] = {
      {1, 1, 0, "write:IsSoundEnabled=0"},
      {0, 0, 1, "write:IsSoundEnabled=1"},
      {0, 1, 1, ""},
  };
  for (const Case& c : cases) {
    recorder.log.clear();
    soundEnabled = c.live;
    // Set again for each case, because the recording write hook changes this same entry.
    recorder.ini[u"IsSoundEnabled"] = c.stored;
    EXPECT_FALSE(DispatchCommandNumber(3701));
    EXPECT_EQ(soundEnabled, c.liveAfter);
    EXPECT_EQ(recorder.log, c.log);
  }
}

// The same command works both ways: from view 0 it opens the board for the current scoring
// options, and from that board it returns to 0. Keeping the score matters just for Vegas, which
// moves from view 2 to view 3; Standard stays on view 1.
TEST_F(Commands, EscapeShowsTheBoardOfTheScoringModeAndReturns) {
  struct Case {
    int32_t options;
    int view;
  } cases[] = {
      {0x00, 1},                            // no scoring: Standard board
      {kOptionStandard | kOptionVegas, 1},  // both bits also mean no scoring
      {kOptionStandard | kOptionKeepScore, 1},
      {kOptionVegas, 2},
      {kOptionVegas | kOptionKeepScore, 3},
  };
  for (const Case& c : cases) {
    m_options = c.options;
    leaderboardView = 0;
    EXPECT_FALSE(DispatchCommandNumber(40002));
    EXPECT_EQ(leaderboardView, c.view) << c.options;
    EXPECT_FALSE(DispatchCommandNumber(40002));
    EXPECT_EQ(leaderboardView, 0) << c.options;
  }
}

// German changes the page name as well as the site, so the two must be chosen from the same
// language.
TEST_F(Commands, LicencePageFollowsTheLanguage) {
  currentLanguage = kGermanSlot;
  DispatchCommandNumber(3400);
  EXPECT_EQ(recorder.log, "open:https://www.quenlore.de?seite=Freeware/Quenlore/Lizenz");
}

// German wins whatever the zone says. For other slots, result 0 gives the com site; otherwise a
// bias from -240 to 300 inclusive gives the org site. The cases stand on both edges: -241 and 301
// fall outside, -240 and 300 inside. The largest result value is not treated like 0, so with bias
// 60 it still gives org.
TEST(SiteRoot, GermanFirstThenTheTimeZoneRule) {
  struct Case {
    int slot;
    uint32_t result;
    int32_t bias;
    std::u16string root;
  } cases[] = {
      {kGermanSlot, 0, 0, u"https://www.quenlore.de"},
      {kGermanSlot, 2, 600, u"https://www.quenlore.de"},
      {kEnglishSlot, 0, 0, u"https://www.quenlore.com"},
      {kEnglishSlot, 2, -241, u"https://www.quenlore.com"},
      {kEnglishSlot, 2, -240, u"https://www.quenlore.org"},
      {kEnglishSlot, 1, 300, u"https://www.quenlore.org"},
      {7, 1, 301, u"https://www.quenlore.com"},
      {7, 0xFFFFFFFFu, 60, u"https://www.quenlore.org"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SiteRootFor(c.slot, {c.result, c.bias}), c.root) << c.slot << " " << c.result << " " << c.bias;
}

}  // namespace
