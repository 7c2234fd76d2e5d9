/*
 * Checks how the program's settings are loaded from its ini file and written back, with an
 * in-memory profile in place of the disk. Loading fills globals and then runs the hooks in a fixed
 * order; saving writes the values that differ from what was loaded. The globals outlive a test, so
 * the fixture puts them back at the end.
 */
#include "shell/options/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/card_table.h"
#include "game/options.h"
#include "settings/settings_store.h"
#include "shell/status_bar/card_sound.h"
#include "tests/support/memory_profile.h"

namespace {

// Kept at namespace scope so that the hook lambdas, which capture nothing, can append to it. The
// order of the words is the order of the calls.
std::string steps;

class ShellSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    IniPath = u"C:\\Games\\Quenlore.ini";
    steps.clear();
    SetSettingsLoadHooks({[](int32_t theme) { steps += "theme" + std::to_string(theme) + " "; },
                          [] { steps += "graphics "; }, [] { steps += "brushes "; }, [] { steps += "leaderboards"; }});
  }
  void TearDown() override {
    SetSettingsLoadHooks({});
    ResetTable();
    m_options = kDefaultOptions;
    soundEnabled = true;
  }
  const std::u16string* Stored(const char16_t* key) const { return files.Find(IniPath, u"Quenlore", key); }
  MemoryProfile& files = InstallMemoryProfile();
};

TEST_F(ShellSettingsTest, FirstStartWithoutAFileGivesTheDefaults) {
  // Both globals start at values other than the defaults, so the checks pass only if loading
  // really sets them.
  m_options = 0;
  soundEnabled = false;
  LoadSettings();
  EXPECT_EQ(m_options, 84);
  EXPECT_TRUE(soundEnabled);
  EXPECT_EQ(TheTable().backImage, kDefaultBackPicture);  // a stored 0 is no back
  EXPECT_EQ(steps, "theme0 graphics brushes leaderboards");
  SaveSettings();
  EXPECT_EQ(Stored(u"m_options"), nullptr);
  ASSERT_NE(Stored(u"m_back"), nullptr);  // the table's back differs from the stored 0
  EXPECT_EQ(*Stored(u"m_back"), u"53");
}

TEST_F(ShellSettingsTest, StoredValuesLoadAndOnlyChangesAreWritten) {
  WriteIniInt(kProductSection, u"m_options", 0x1bc);
  WriteIniInt(kProductSection, u"m_back", 60);
  WriteIniInt(kProductSection, u"IsSoundEnabled", 0);
  WriteIniInt(kProductSection, u"m_theme", 7);
  LoadSettings();
  EXPECT_EQ(m_options, 0x1bc);
  EXPECT_EQ(TheTable().backImage, 60);
  EXPECT_FALSE(soundEnabled);
  EXPECT_EQ(steps, "theme7 graphics brushes leaderboards");

  files.files.clear();  // from here on, whatever is written shows up alone
  SaveSettings();
  // With nothing changed since loading, saving writes no key at all, and the file does not even
  // come into being.
  EXPECT_FALSE(files.HasFile(IniPath));

  m_options ^= kOptionDrawThree;
  SaveSettings();
  ASSERT_NE(Stored(u"m_options"), nullptr);
  // 0x1bc is 444, and flipping the draw-three bit gives 436, stored as decimal text.
  EXPECT_EQ(*Stored(u"m_options"), u"436");
  EXPECT_EQ(Stored(u"m_back"), nullptr);
}

TEST_F(ShellSettingsTest, AnyNonzeroStoredSoundValueMeansOn) {
  const struct {
    int32_t stored;
    bool on;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const auto& c : cases) {
    WriteIniInt(kProductSection, u"IsSoundEnabled", c.stored);
    LoadSettings();
    EXPECT_EQ(soundEnabled != 0, c.on) << c.stored;
  }
}

}  // namespace
