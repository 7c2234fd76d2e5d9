/*
 * Checks the text of the status bar for combinations of options, score and clock, and how a number
 * is put into a translated format. A last test checks that the card sound is played only while
 * sound is switched on.
 */
#include "shell/status_bar/status_text.h"

#include <gtest/gtest.h>

#include "game/options.h"
#include "shell/shared_texts.h"
#include "shell/status_bar/card_sound.h"

namespace {

// The English formats, as the shell holds them once the texts are loaded.
class StatusText : public testing::Test {
 protected:
  void SetUp() override { sharedTexts.pointsFormat = u"Points:  %d", sharedTexts.timeFormat = u"Time:  %d"; }
  void TearDown() override { sharedTexts = SharedTexts(); }
};

TEST_F(StatusText, EveryScoringModeWithAndWithoutTheClock) {
  struct Case {
    int32_t options;
    int32_t score;
    uint32_t seconds;
    const char16_t* expected;
  };
  // Points appear when exactly one scoring bit is set; both together mean no scoring, as in the
  // fourth row. The points part keeps its three closing blanks even when no time follows. The
  // clock stays in plain seconds, so 3725 is not split into hours.
  const Case cases[] = {
      {kOptionStandard | kOptionTimedGame, 120, 75, u"Points:  120   Time:  75"},
      {kOptionVegas, -52, 75, u"Points:  -52   "},
      {kOptionVegas | kOptionKeepScore | kOptionTimedGame, -1000, 0, u"Points:  -1000   Time:  0"},
      {kOptionStandard | kOptionVegas | kOptionTimedGame, 10, 3725, u"Time:  3725"},
      {kOptionTimedGame, 10, 3725, u"Time:  3725"},
      {kOptionStatusBar, 10, 3725, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStatusText(c.options, c.score, c.seconds), c.expected) << c.options;
}

TEST_F(StatusText, TranslatedFormatsAreNeverPrintfFormats) {
  // Just the first %d is replaced; the rest is ordinary text.
  EXPECT_EQ(FormatWithNumber(u"%s %n %d %d", 7), u"%s %n 7 %d");
  EXPECT_EQ(FormatWithNumber(u"no number", 7), u"no number");
  sharedTexts.timeFormat = std::u16string(300, u'x') + u"%d";
  // A format that is too long is cut to exactly the limit, and its number is lost with the tail.
  EXPECT_EQ(FormatStatusText(kOptionStandard | kOptionTimedGame, 1, 1).size(), kStatusTextChars);
}

int plays = 0;

TEST(CardSound, PlaysOnlyWhileSoundIsOn) {
  SetCardSoundPlayer([] { ++plays; });
  soundEnabled = false;
  PlayCardSound();
  EXPECT_EQ(plays, 0);
  soundEnabled = true;
  PlayCardSound();
  EXPECT_EQ(plays, 1);
  // Takes the counting player out again, so that later sounds do not reach it.
  SetCardSoundPlayer(nullptr);
}

}  // namespace
