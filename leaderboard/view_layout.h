// Where the leaderboard view puts its texts, given the metrics of its font: the
// title, the hint, and the time and points tables with their column heads.
#pragma once

#include <string>
#include <vector>

// The view's character height: a fortieth of the client height, at least 12 pixels.
int LeaderboardFontHeight(int clientHeight);

struct ViewText {
  int x, y;  // top-left reference point
  std::u16string text;
};

// charWidth is the font's average character width, lineHeight its height plus
// external leading.
std::vector<ViewText> LayOutLeaderboardView(int left, int top, int charWidth, int lineHeight, int boardMode);

// Points as the view shows them: six wide, right-aligned, signed.
std::u16string FormatViewPoints(uint32_t points);
