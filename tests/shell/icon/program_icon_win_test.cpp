/*
 * Asks the running module for its icon at six sizes and checks the width of the colour bitmap.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "resources/resource_ids.h"

namespace {

TEST(Win32ProgramIcon, LoadsAtEverySizeItCarries) {
  for (int size : {16, 24, 32, 48, 64, 256}) {
    HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_QUENLORE), IMAGE_ICON, size, size, 0));
    ASSERT_NE(icon, nullptr) << size;
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap = {};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size);
    // GetIconInfo hands out copies of both bitmaps, so they are freed here apart from the icon.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

}  // namespace
