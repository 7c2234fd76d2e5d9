/*
 * Builds the language menu as a plain list of items, without any window, and checks captions,
 * commands, check marks and the place of the column break. The caller passes the archive, the
 * current slot, the first command number and whether to number the captions. A command is the
 * first number plus the slot, so it does not depend on an item's place in the list.
 */
#include "i18n/language_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/i18n/archive_test_text.h"

namespace {

TEST(LanguageMenu, TenLanguagesInOneColumnThenTheTranslatorItems) {
  auto sections = TenLanguages(u"1=x\r\n");
  sections[0].second = u"";  // German translates nothing of English's one text
  const auto archive = ParsedArchive(ArchiveText(sections));
  const auto items = BuildLanguageMenu(*archive, 2, 3200, false);
  // Ten languages, one separator and two translator items.
  ASSERT_EQ(items.size(), 13u);  // the nameless closing slot shows no item
  EXPECT_EQ(items[0].caption, u"German\tDeutsch / 0 %");
  EXPECT_EQ(items[0].command, 3200);
  EXPECT_EQ(items[2].caption, u"French\tFran\u00e7ais / 100 %");
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(items[i].checked, i == 2);
  EXPECT_EQ(items[10].kind, LanguageMenuItem::kSeparator);
  EXPECT_EQ(items[11].caption, u"Translate");
  EXPECT_EQ(items[11].command, 3290);
  EXPECT_EQ(items[12].caption, u"Load from File (Unicode)");
  EXPECT_EQ(items[12].command, 3291);
}

TEST(LanguageMenu, SecondColumnAboveTenAndShortNamesLeftOut) {
  auto sections = TenLanguages(u"1=x\r\n");
  sections.emplace_back(u"Dutch\tNederlands", u"1=x\r\n");
  sections.emplace_back(u"Lang", u"1=x\r\n");  // five characters or fewer: not shown
  const auto archive = ParsedArchive(ArchiveText(sections));
  const auto items = BuildLanguageMenu(*archive, 1, 3200, true);
  const size_t shown = 11;
  // Eleven languages, one column break and the three closing items.
  ASSERT_EQ(items.size(), shown + 1 + 3);
  // 11 / 2 + 2 is 7, so slots 0 to 6 come before the break. From there on the list index is one
  // above the slot, which puts slot 10 at index 11.
  EXPECT_EQ(items[shown / 2 + 2].kind, LanguageMenuItem::kColumnBreak);
  EXPECT_EQ(items[shown / 2 + 2].command, 0);
  EXPECT_EQ(items[shown / 2 + 1].command, 3200 + 6);
  EXPECT_EQ(items[shown].caption, u"10.) Dutch\tNederlands / 100 %");
  EXPECT_EQ(items[1].caption, u"1.) English\tEnglish / 100 %");
}

}  // namespace
