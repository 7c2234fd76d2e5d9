/*
 * Checks the text form of a stored window placement and the arithmetic that pulls a window back
 * towards the desktop. Everything works on plain numbers, so no window or monitor is needed.
 */
#include "shell/placement/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementText, ParsesWithDefaultsForMissingFields) {
  struct Case {
    const char16_t* text;
    ScreenRect rect;
    bool hasShowState;
    int32_t showState;
  };
  // A field counts once a semicolon ends it; otherwise its default from 0, 0, 700, 500 stands.
  // That is why "100;100;900;" gets the bottom 500, and why the closing 5 of the last row is not
  // taken as a show state. A field that is ended but holds no number, such as the x in the fourth
  // row, reads as 0 and not as its default.
  const Case cases[] = {
      {u"100;100;900;", {100, 100, 900, 500}, false, 0},
      {u"-1200;40;-200;700;3;x,y,w,h,SW", {-1200, 40, -200, 700}, true, 3},
      {u"10;20;30;40;2;50;60", {10, 20, 30, 40}, true, 2},
      {u"abc;;  7;x;", {0, 0, 7, 0}, false, 0},
      {u"no separators here", {0, 0, 700, 500}, false, 0},
      {u"1;2;3;4;5", {1, 2, 3, 4}, false, 0},  // nine characters: the shortest text that is read
  };
  for (const Case& c : cases) {
    StoredPlacement p;
    ASSERT_TRUE(ParseWindowPlacement(c.text, p));
    EXPECT_EQ(p.rect.left, c.rect.left);
    EXPECT_EQ(p.rect.top, c.rect.top);
    EXPECT_EQ(p.rect.right, c.rect.right);
    EXPECT_EQ(p.rect.bottom, c.rect.bottom);
    EXPECT_EQ(p.hasShowState, c.hasShowState);
    EXPECT_EQ(p.showState, c.hasShowState ? c.showState : 0);
  }
}

TEST(WindowPlacementText, ShortTextsChangeNothing) {
  // "1;2;3;4;" holds four complete fields but has eight characters, one short of the minimum, so
  // length alone refuses it.
  for (const char16_t* text : {u"", u"1;2;3;4;", u"12345678"}) {
    StoredPlacement p;
    EXPECT_FALSE(ParseWindowPlacement(text, p));
  }
}

TEST(WindowPlacementText, FormatReadsBack) {
  const std::u16string text = FormatWindowPlacement({-5, 10, 1019, 610}, 3);
  // The third and fourth numbers are the right and bottom edges, 1019 and 610, not the width and
  // height.
  EXPECT_EQ(text, u"-5;10;1019;610;3;x,y,w,h,SW");
  StoredPlacement p;
  ASSERT_TRUE(ParseWindowPlacement(text, p));
  EXPECT_EQ(p.rect.right, 1019);
  EXPECT_EQ(p.showState, 3);
}

TEST(KeepOnScreen, PullsBackToHalfTheWindowOffTheDesktop) {
  const ScreenRect desktop = {0, 0, 1920, 1080};
  struct Case {
    const char* what;
    ScreenRect window;
    bool moves;
    int32_t x, y;
  };
  // Up to half the window may hang over an edge. The windows here are 800 by 600, so the left edge
  // may go down to -400 and up to 1920 - 400 = 1520, and the top from -300 to 1080 - 300 = 780.
  // When nothing moves, x and y still receive the window's own position.
  const Case cases[] = {
      {"on screen", {100, 100, 900, 700}, false, 100, 100},
      {"half off to the left is fine", {-400, 100, 400, 700}, false, -400, 100},
      {"on a detached left monitor", {-1800, 100, -1000, 700}, true, -400, 100},
      {"beyond the bottom right", {2500, 1500, 3300, 2100}, true, 1520, 780},
      {"above the top", {100, -900, 900, -300}, true, 100, -300},
  };
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    EXPECT_EQ(KeepOnScreenPosition(c.window, c.window, desktop, x, y), c.moves) << c.what;
    EXPECT_EQ(x, c.x) << c.what;
    EXPECT_EQ(y, c.y) << c.what;
  }
  // The margins come from the current (here minimised-size) rectangle; a restored one
  // larger than the desktop fails both tests of an axis and the right and bottom win.
  int32_t x = 0, y = 0;
  EXPECT_TRUE(KeepOnScreenPosition({-500, -500, 2500, 1500}, {0, 0, 200, 200}, desktop, x, y));
  EXPECT_EQ(x, 2020 - 3000);
  EXPECT_EQ(y, 1180 - 2000);
}

}  // namespace
