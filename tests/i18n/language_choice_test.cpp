/*
 * Checks how a language is chosen, first from a system language id and then by a menu command. The
 * command tests install hooks that write into one global record, send a command through the
 * handler, and read from the record what was stored, rebuilt or refreshed. The hooks also fetch
 * text 1 while they run, which makes the order of steps inside the handler visible. The language
 * state is global, so the fixture resets it after each test.
 */
#include "i18n/language_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "i18n/language_hooks.h"
#include "i18n/language_menu.h"
#include "i18n/text_lookup.h"
#include "tests/i18n/archive_test_text.h"

namespace {

// Packs the id as Windows does, with the primary language in the low ten bits and the sub-language
// above them: primary 7 with sub 1 gives 1031.
uint32_t LanguageId(uint32_t primary, uint32_t sub) { return sub << 10 | primary; }

TEST(SystemLanguage, KeywordTable) {
  // Slots follow the order of TenLanguages, German 0 to Bosnian 9. The second archive differs only
  // in the name of slot 8, which shows that the choice goes by the slot's name and not by a fixed
  // position.
  const auto ten = ParsedArchive(ArchiveText(TenLanguages(u"1=x\r\n")));
  auto withBrazil = TenLanguages(u"1=x\r\n");
  withBrazil[8].first = u"Portuguese (Brazil)\tPortugu\u00eas do Brasil";
  const auto brazil = ParsedArchive(ArchiveText(withBrazil));
  struct Case {
    const LanguageArchive* archive;
    uint32_t languageId;
    int32_t slot;
  } cases[] = {
      {ten.get(), LanguageId(7, 1), 0},   // German
      {ten.get(), LanguageId(9, 1), 1},   // English (US): German is not chosen
      {ten.get(), LanguageId(9, 2), 1},   // English (UK)
      {ten.get(), LanguageId(10, 9), 1},  // sub-language 9 chooses English whatever the primary
      {ten.get(), LanguageId(12, 1), 2},  // French
      {ten.get(), LanguageId(16, 1), 3},  // Italian
      {ten.get(), LanguageId(4, 1), 4},   // Chinese, Traditional
      {ten.get(), LanguageId(4, 2), 4},   // Chinese, Simplified: the first "Chines" slot
      {ten.get(), LanguageId(17, 1), 5},  // Japanese
      {ten.get(), LanguageId(18, 1), 6},  // Korean
      {ten.get(), LanguageId(10, 3), 7},  // Spanish
      {ten.get(), LanguageId(22, 1), 1},  // Brazilian Portuguese, but no slot says Brazil
      {brazil.get(), LanguageId(22, 1), 8}, {brazil.get(), LanguageId(22, 2), 1},  // Portuguese of Portugal
      {ten.get(), LanguageId(8, 1), 1},                                            // Greek: not offered
      {ten.get(), LanguageId(25, 1), 1},                                           // Russian: no slot
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageSlotForSystem(*c.archive, c.languageId), c.slot) << std::hex << c.languageId;
}

// The hook lambdas capture nothing, so they report through the single global instance. The stored
// language starts as 1, which lets a test pick either the same language or a new one.
struct Recorded {
  int rebuilds = 0;
  int statusRefreshes = 0;
  std::u16string menuText;  // text 1 as the rebuild and the status refresh saw it
  std::u16string statusText;
  int32_t stored = 1;
  std::vector<int32_t> writes;
  int exports = 0;
  int loads = 0;
};
Recorded recorded;

class LanguagePick : public testing::Test {
 protected:
  void SetUp() override {
    recorded = Recorded();
    // The third hook answers from the record and the fourth updates it, so a stored choice is seen
    // by the next read.
    InstallLanguageHooks({[] {
                            ++recorded.rebuilds;
                            recorded.menuText = TextOf(1);
                          },
                          [] {
                            ++recorded.statusRefreshes;
                            recorded.statusText = TextOf(1);
                          },
                          [] { return recorded.stored; },
                          [](int32_t slot) {
                            recorded.writes.push_back(slot);
                            recorded.stored = slot;
                          },
                          nullptr});
    InstallArchive(ArchiveText(TenLanguages(u"1=x\r\n")));
  }
  void TearDown() override {
    // The hooks go first, so none of them can run on behalf of a finished test.
    InstallLanguageHooks({});
    ResetLanguageState();
  }
  static bool Command(int command) {
    return HandleLanguageCommand(
        command, [] { ++recorded.exports; }, [] { ++recorded.loads; });
  }
};

// Command 3204 means slot 4. The overlay gives text 1 another value than the archive does, so if
// the rebuild ran before the overlay was switched off, menuText would be "from the file" instead
// of "x".
TEST_F(LanguagePick, NewLanguageIsStoredAndTheMenuRebuilt) {
  translationOverlay.on = true;
  translationOverlay.texts = {{1, u"from the file"}};
  EXPECT_TRUE(Command(3200 + 4));
  EXPECT_EQ(currentLanguage, 4);
  EXPECT_EQ(recorded.writes, std::vector<int32_t>{4});
  EXPECT_EQ(recorded.rebuilds, 1);
  EXPECT_EQ(recorded.statusRefreshes, 1);
  EXPECT_FALSE(translationOverlay.on);
  // The overlay is off before anything is rebuilt from the texts.
  EXPECT_EQ(recorded.menuText, u"x");
  EXPECT_EQ(recorded.statusText, u"x");
}

// Slot 1 equals the stored value, so nothing is written. The rebuild is still needed, because a
// loaded translation may have been on display and is switched off here.
TEST_F(LanguagePick, SameLanguageRebuildsButWritesNothing) {
  translationOverlay.on = true;
  EXPECT_TRUE(Command(3201));
  EXPECT_TRUE(recorded.writes.empty());
  EXPECT_EQ(recorded.rebuilds, 1);
  EXPECT_FALSE(translationOverlay.on);
}

TEST_F(LanguagePick, TranslatorCommandsAndRange) {
  EXPECT_TRUE(Command(kTranslateCommand));
  EXPECT_TRUE(Command(kLoadTranslationCommand));
  EXPECT_EQ(recorded.exports, 1);
  EXPECT_EQ(recorded.loads, 1);
  EXPECT_EQ(recorded.rebuilds, 0);  // they leave the language alone
  // The handler accepts 3200 to 3300, both ends included, and returns false for other commands. It
  // does not compare the slot with the archive, so 3300 gives 100 although only eleven slots
  // exist.
  EXPECT_FALSE(Command(3199));
  EXPECT_FALSE(Command(3301));
  EXPECT_TRUE(Command(3300));
  EXPECT_EQ(currentLanguage, 100);  // kept as is; lookups fall back to English
}

}  // namespace
