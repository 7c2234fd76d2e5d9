/*
 * Looks texts up through the order the program uses: the overlay alone while it is on, otherwise
 * the current language and then English. The fixture installs a two-language archive with gaps in
 * German, and each test sets the language or the overlay and reads the result. All of this is
 * global state, so it is reset afterwards.
 */
#include "i18n/text_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "i18n/translation_import.h"
#include "tests/i18n/archive_test_text.h"

namespace {

class TextLookup : public testing::Test {
 protected:
  void SetUp() override {
    InstallArchive(ArchiveText({
        {u"German\tDeutsch", u"1=Eins\r\n2=\r\n1002=&Sprache\r\n"},
        {u"English\tEnglish", u"1=One\r\n2=Two\r\n3=Three\r\n1002=&Language\\tL\r\n"},
    }));
  }
  void TearDown() override { ResetLanguageState(); }
};

// A lookup may return null, and a string must not be built from a null pointer.
std::u16string Shown(const char16_t* text) { return text ? text : u"<none>"; }

TEST_F(TextLookup, CurrentLanguageThenEnglish) {
  struct Case {
    int32_t language;
    TextId id;
    const char16_t* expected;
  } cases[] = {
      {0, 1, u"Eins"},  {0, 2, u""},                      // empty is a text: no fallback
      {0, 3, u"Three"}, {1, 1, u"One"},  {2, 1, u"One"},  // the nameless closing slot
      {3, 1, u"One"},   {64, 1, u"One"}, {-1, 1, u"One"}, {0, 4, u"<none>"},
  };
  for (const Case& c : cases) {
    currentLanguage = c.language;
    EXPECT_EQ(Shown(GetText(c.id)), c.expected) << "language " << c.language << " id " << c.id;
  }
}

TEST_F(TextLookup, OverlayAnswersEverythingWhileOn) {
  currentLanguage = 0;
  ApplyTranslationText(u"1=Uno\r\n3=\r\n");
  EXPECT_EQ(Shown(GetText(1)), u"Uno");
  EXPECT_EQ(Shown(GetText(3)), u"");
  // Both archive languages have text 1002, yet the overlay answers with a placeholder that names
  // the missing id.
  EXPECT_EQ(Shown(GetText(1002)), u"str:1002?");
  EXPECT_EQ(Shown(GetText(2)), u"str:2?");  // 0 .. 255 without text count as missing too
}

TEST_F(TextLookup, MenuTextAppendsABlankAndResolvesTabs) {
  // The two characters \t in the archive become a real tab here, and the blank is added even when
  // there is no text at all.
  EXPECT_EQ(GetMenuText(1002), u"&Language\tL ");
  EXPECT_EQ(GetMenuText(4), u" ");
}

}  // namespace
