/*
 * Checks the texts the shell keeps ready for use and the captions of its menu, with translations
 * supplied through the global overlay instead of a language archive. Both tests switch the overlay
 * on and clear it again with ResetLanguageState.
 */
#include "shell/shared_texts.h"

#include <gtest/gtest.h>

#include "i18n/language_archive.h"
#include "i18n/text_lookup.h"
#include "shell/menu_layout.h"

namespace {

TEST(SharedTexts, RefreshCutsToTheBuffersAndAddsTheNumberPlaceholders) {
  const std::u16string longQuestion(300, u'q');
  translationOverlay.on = true;
  translationOverlay.texts = {{50020, longQuestion.c_str()}, {50023, u"Points:"}, {70010, u"Name"}};
  RefreshSharedTexts();
  EXPECT_EQ(sharedTexts.endGameQuestion, std::u16string(255, u'q'));
  // With the overlay on, an id that has no text shows up as its own number.
  EXPECT_EQ(sharedTexts.playAgainQuestion, u"str:50022?");
  EXPECT_EQ(sharedTexts.pointsFormat, u"Points: %d");
  EXPECT_EQ(sharedTexts.timeFormat, u"str:50024? %d");
  EXPECT_EQ(sharedTexts.leaderboardHeadings[0], u"str:70000?");
  // Heading 7 takes its text from 70010, not 70007, so the ids do not simply follow the index.
  EXPECT_EQ(sharedTexts.leaderboardHeadings[7], u"Name");
  const std::u16string longFormat(200, u'p');
  translationOverlay.texts = {{50023, longFormat.c_str()}};
  RefreshSharedTexts();
  // The text is cut to 123 characters before the three of " %d" are added, so a long translation
  // cannot push the number out.
  EXPECT_EQ(sharedTexts.pointsFormat, std::u16string(123, u'p') + u" %d") << "126 characters with the number";
  ResetLanguageState();
  RefreshSharedTexts();  // no archive: empty texts, nothing else lost
  EXPECT_EQ(sharedTexts.endGameQuestion, u"");
  EXPECT_EQ(sharedTexts.pointsFormat, u" %d");
}

TEST(MenuCaption, MenuFormAddsABlankAndATabPlainKeepsTheText) {
  translationOverlay.on = true;
  translationOverlay.texts = {{1001, u"New Game\\tF2"}};
  // The overlay text holds a backslash and a t as two characters; the menu form turns them into
  // one tab.
  EXPECT_EQ(CaptionOf(1001, CaptionForm::kMenu), u"New Game\tF2 ");
  EXPECT_EQ(CaptionOf(1001, CaptionForm::kPlain), u"New Game\\tF2");
  ResetLanguageState();
  EXPECT_EQ(CaptionOf(1001, CaptionForm::kPlain), u"");
}

}  // namespace
