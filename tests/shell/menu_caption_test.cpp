/*
 * Fills a two-language archive by hand and checks the menu captions made from it.
 */
#include <gtest/gtest.h>

#include "i18n/text_lookup.h"
#include "shell/menu_layout.h"

namespace {

TEST(MenuCaption, LanguageItemNamesTheLanguageInUse) {
  ResetLanguageState();
  LanguageArchive& archive = TheArchive();
  archive.slotCount = 2;
  archive.slots[0].name = u"German\tDeutsch";
  archive.slots[1].name = u"English\tEnglish";
  // "#LNG" stands for the part of the current slot's name after its tab: "German\tDeutsch" gives
  // "Deutsch", followed by the space that ends a menu caption.
  archive.slots[0].texts[1002] = u"Sprache\\t#LNG";
  archive.slots[1].texts[1002] = u"Language\\t#LNG";
  archive.slots[1].texts[1001] = u"New Game\\tF2";
  currentLanguage = 0;
  EXPECT_EQ(CaptionOf(1002, CaptionForm::kMenu), u"Sprache\tDeutsch ");
  currentLanguage = 1;
  EXPECT_EQ(CaptionOf(1002, CaptionForm::kMenu), u"Language\tEnglish ");
  EXPECT_EQ(CaptionOf(1001, CaptionForm::kMenu), u"New Game\tF2 ");
  ResetLanguageState();
}

}  // namespace
