/*
 * Sends language commands through the hooks that store and load the pick, against an in-memory
 * profile, so that what a menu pick writes is what the next load reads.
 */
#include "shell/language_setting.h"

#include <gtest/gtest.h>

#include "i18n/language_archive.h"
#include "i18n/language_hooks.h"
#include "i18n/language_menu.h"
#include "i18n/text_lookup.h"
#include "settings/settings_store.h"
#include "tests/i18n/archive_test_text.h"
#include "tests/support/memory_profile.h"

namespace {

// The language pick through the INI hooks the program installs, on a file that
// starts out without the key.
class LanguageSetting : public testing::Test {
 protected:
  void SetUp() override {
    IniPath = u"C:\\Games\\Quenlore.ini";
    InstallArchive(ArchiveText(TenLanguages(u"1=x\r\n")));
    InstallLanguageHooks({.storedLanguage = StoredLanguage, .storeLanguage = StoreLanguage});
  }
  void TearDown() override {
    InstallLanguageHooks({});
    ResetLanguageState();
    LoadStoredLanguage(1);
  }
  // Null means the key was not written, which differs from a stored value.
  const std::u16string* Stored() const { return files.Find(IniPath, u"Quenlore", u"m_lang_id"); }
  MemoryProfile& files = InstallMemoryProfile();
};

TEST_F(LanguageSetting, APickOnAFreshFileIsWrittenAndComesBackAfterARestart) {
  LoadStoredLanguage(1);  // an English system
  EXPECT_EQ(currentLanguage, 1);
  EXPECT_EQ(Stored(), nullptr);
  // Commands count from 3200 for language 0, so 3204 picks language 4 and the file gets the text
  // "4".
  EXPECT_TRUE(HandleLanguageCommand(3204, nullptr, nullptr));
  ASSERT_NE(Stored(), nullptr);
  EXPECT_EQ(*Stored(), u"4");
  // Back to 1, so that the 4 below can have come from nowhere but the file.
  currentLanguage = 1;
  LoadStoredLanguage(1);  // the next start
  EXPECT_EQ(currentLanguage, 4);
}

TEST_F(LanguageSetting, PickingTheSystemLanguageOnAFreshFileWritesNothing) {
  LoadStoredLanguage(0);  // a German system
  EXPECT_EQ(currentLanguage, 0);
  // 3200 picks language 0, already in use.
  EXPECT_TRUE(HandleLanguageCommand(3200, nullptr, nullptr));
  EXPECT_FALSE(files.HasFile(IniPath));
}

}  // namespace
