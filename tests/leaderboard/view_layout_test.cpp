/*
 * Checks the texts and positions of the leaderboard view without drawing anything. Looked-up texts
 * appear as their numbers, so the expected strings tell exactly which text was asked for. Expected
 * layouts are joined with operator+ in the order the view must return them, and ExpectLayout
 * compares them one by one. The overlay switch and the date formats are shared with other tests,
 * so TearDown puts them back.
 */
#include "leaderboard/view_layout.h"

#include <gtest/gtest.h>

#include "i18n/text_lookup.h"
#include "leaderboard/entry_format.h"
#include "leaderboard/leaderboard_tables.h"
#include "tests/leaderboard/leaderboard_double.h"

namespace {

// Narrows each unit to one byte, which is enough for the plain ASCII texts compared here.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

struct Expected {
  int x, y;
  std::string text;
};
using Layout = std::vector<Expected>;

Layout operator+(Layout a, const Layout& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Title, hint and first heading of board mode 0 .. 2 at character width 10, line height 20.
Layout Top(int boardMode) {
  // From the client corner (5, 7), x 25 is two character widths in and y 27 one line down. Board
  // mode 0 takes text 70021 and mode 2 takes 70023.
  return {{25, 27, "str:70010?: str:7002" + std::to_string(boardMode + 1) + "?"},
          {25, 57, "str:70030?"},
          {25, 97, "str:70000?"}};
}

Layout Heads(int y, const char* second, const char* third) {
  // The columns start 4, 11, 21, 36 and 56 character widths from the client's left edge: 5 + 11 *
  // 10 = 115. Only the second and third heads trade places between the two tables.
  return {{45, y, "str:70009?"}, {115, y, second}, {215, y, third}, {365, y, "str:70004?"}, {565, y, "str:70008?"}};
}
const char* const kTimeHead = "str:70003?";
const char* const kPointsHead = "str:70002?";

// With the overlay on and no texts in it, every text shows its number.
class ViewLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    memory = &InstallMemoryLeaderboard();
    memory->StoreUnreadableText();
    translationOverlay.on = true;
    // Default formats give the year-first dates that the expected rows contain.
    dateFormats = DateFormats();
  }
  void TearDown() override {
    translationOverlay.on = false;
    dateFormats = DateFormats();
    InstallMemoryLeaderboard();
  }
  void ExpectLayout(int boardMode, const Layout& expected) {
    // Character width 10, line height 20, client area from (5, 7).
    const std::vector<ViewText> texts = LayOutLeaderboardView(5, 7, 10, 20, boardMode);
    // Stops on a different count, because the loop indexes both lists by the size of one.
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].x, expected[i].x) << i;
      EXPECT_EQ(texts[i].y, expected[i].y) << i;
      EXPECT_EQ(Narrow(texts[i].text), expected[i].text) << i;
    }
  }
  MemoryLeaderboard* memory = nullptr;
};

TEST_F(ViewLayoutTest, EmptyTablesShowTitleHintHeadingsAndColumnHeadsOnly) {
  // With no rows the second heading stands at 167, 50 below the column heads; one row in the first
  // table moves it down a line to 187, as the next test shows.
  ExpectLayout(1, Top(1) + Heads(117, kTimeHead, kPointsHead) + Layout{{25, 167, "str:70001?"}} +
                      Heads(197, kPointsHead, kTimeHead));
}

TEST_F(ViewLayoutTest, RanksCountShownEntriesAndThePointsTableSwapsItsColumns) {
  EnsureLeaderboardLoaded();
  // The entries sit in slots 1 and 2 behind empty ones, yet both are shown with rank 1. 125
  // seconds are 2 * 60 + 5, shown as 00:02:05.
  leaderboards[2].byTime[1] = {u"Tim", 125, 42, 0};
  // Negative points are stored wrapped to unsigned and must come out as -52, padded to six
  // characters. The date 86399 is the last second of the first day of 1970.
  leaderboards[2].byPoints[2] = {u"Pat", 3600, static_cast<uint32_t>(-52), 86399};
  leaderboards[2].byPoints[3] = {u"Hid", 99, 0, 0};  // no points: not shown
  const Layout timeRow = {{45, 147, "1."},
                          {115, 147, "00:02:05"},
                          {215, 147, "    42"},
                          {365, 147, "Tim"},
                          {565, 147, "1970-01-01 00:00:00"}};
  const Layout pointsRow = {{45, 237, "1."},
                            {115, 237, "   -52"},
                            {215, 237, "01:00:00"},
                            {365, 237, "Pat"},
                            {565, 237, "1970-01-01 23:59:59"}};
  ExpectLayout(2, Top(2) + Heads(117, kTimeHead, kPointsHead) + timeRow + Layout{{25, 187, "str:70001?"}} +
                      Heads(217, kPointsHead, kTimeHead) + pointsRow);
}

TEST(LeaderboardViewTest, FontHeightIsAFortiethOfTheClientWithTwelveAtLeast) {
  // 519 / 40 is cut down to 12, so 520 is the first height that exceeds the minimum.
  const int cases[][2] = {{0, 12}, {400, 12}, {519, 12}, {520, 13}, {1000, 25}};
  for (const auto& c : cases) EXPECT_EQ(LeaderboardFontHeight(c[0]), c[1]) << c[0];
}

}  // namespace
