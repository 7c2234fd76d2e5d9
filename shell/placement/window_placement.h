// The main window's stored placement ("WinRC" in section Program): its restored
// rectangle and show state as one text, and the rule that pulls a window back
// within reach of the desktop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct ScreenRect {
  int32_t left, top, right, bottom;
};

constexpr int32_t kShowNormal = 1;
constexpr int32_t kShowMaximized = 3;

struct StoredPlacement {
  ScreenRect rect = {0, 0, 700, 500};  // fields the text lacks keep these
  bool hasShowState = false;
  int32_t showState = 0;
};

// "left;top;right;bottom;show;x,y,w,h,SW"
std::u16string FormatWindowPlacement(const ScreenRect& rect, int32_t showState);
// False for a text too short to hold a placement; then nothing is to be changed.
bool ParseWindowPlacement(std::u16string_view text, StoredPlacement& placement);

// Where a window with restored rectangle `restored` must move so that it sticks out of
// the virtual screen by at most half its current size (`current`) on any side. False
// when it may stay.
bool KeepOnScreenPosition(const ScreenRect& restored, const ScreenRect& current, const ScreenRect& virtualScreen,
                          int32_t& x, int32_t& y);
