// The colours of the dark dialogs and of the menu bar, as COLORREF values
// (0x00BBGGRR), so portable painters and the Win32 ones share them.
#pragma once

#include <cstdint>

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) { return red | (green << 8) | (blue << 16); }

namespace dark {
constexpr uint32_t kBackground = Rgb(32, 32, 32);  // dialogs, controls, edit and static fields, combo field
constexpr uint32_t kDialogText = Rgb(222, 222, 222);
constexpr uint32_t kBrightText = Rgb(255, 255, 255);    // check boxes, group captions, combo selection
constexpr uint32_t kDisabledText = Rgb(155, 155, 155);  // combo selection and check box text, disabled
constexpr uint32_t kArrowAway = Rgb(122, 122, 122);
constexpr uint32_t kArrowOver = Rgb(222, 222, 222);
constexpr uint32_t kArrowBackgroundOver = Rgb(128, 128, 128);
constexpr uint32_t kComboBorder = Rgb(192, 192, 192);
constexpr uint32_t kComboBorderActive = Rgb(165, 164, 64);
constexpr uint32_t kComboBorderDisabled = Rgb(164, 164, 164);
constexpr uint32_t kCheckSquare = Rgb(200, 200, 200);
constexpr uint32_t kGroupFrame = Rgb(100, 100, 100);
constexpr uint32_t kEditFrame = Rgb(164, 164, 164);
constexpr uint32_t kStaticFrame = Rgb(64, 64, 64);
constexpr uint32_t kStatusText = Rgb(200, 200, 200);
constexpr uint32_t kBlack = Rgb(0, 0, 0);
constexpr uint32_t kTreeText = Rgb(222, 222, 222);
// Toolbars inside dialogs: plain items, and selected or hot ones.
constexpr uint32_t kToolbarText = Rgb(222, 222, 222);
constexpr uint32_t kToolbarHotText = Rgb(255, 255, 0);
constexpr uint32_t kToolbarMark = Rgb(80, 80, 222);
constexpr uint32_t kToolbarHighlight = Rgb(80, 80, 0);
}  // namespace dark

namespace menu_bar {
constexpr uint32_t kFallbackBrush = Rgb(25, 25, 25);  // until the first theme is built
constexpr uint32_t kText = Rgb(255, 255, 255);
constexpr uint32_t kHotText = Rgb(0, 255, 0);
constexpr uint32_t kShadow = Rgb(0, 0, 0);
}  // namespace menu_bar
