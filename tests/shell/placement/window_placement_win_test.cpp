/*
 * Checks that a real window's placement survives a round trip through an ini file in a temporary
 * folder. The tests write the WinRC value or let the window save it, restore it, and then ask
 * Windows where the window ended up. The fixture points the global IniPath at its own file and
 * puts the old path back afterwards.
 */
#include "shell/placement/window_placement_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "settings/profile_functions.h"
#include "settings/settings_store.h"
#include "settings/settings_store_win.h"
#include "shell/placement/window_placement.h"
#include "tests/support/temp_folder_win.h"
#include "tests/support/test_window_win.h"

namespace {

class Win32PlacementTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallWin32ProfileFunctions();
    saved = IniPath;
    IniPath = folder.File(L"Quenlore.ini");
    window = CreateTestWindow(WS_OVERLAPPEDWINDOW, 50, 60, 640, 480);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    DestroyWindow(window);
    IniPath = saved;
    InstallProfileFunctions({});
  }
  RECT WindowRect() const {
    RECT r;
    GetWindowRect(window, &r);
    return r;
  }
  TempFolder folder;
  std::u16string saved;
  HWND window = nullptr;
};

TEST_F(Win32PlacementTest, ThreeNumbersPlaceTheWindowWithTheDefaultBottom) {
  // The bottom is missing and defaults to 500, so the height is 500 - 100 = 400. Restoring a
  // normal placement does not show the window.
  WriteProgramString(u"WinRC", u"100;100;900;");
  RestoreWindowPlacement(window);
  const RECT r = WindowRect();
  EXPECT_EQ(r.left, 100);
  EXPECT_EQ(r.top, 100);
  EXPECT_EQ(r.right - r.left, 800);
  EXPECT_EQ(r.bottom - r.top, 400);
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(Win32PlacementTest, MalformedValueLeavesTheWindow) {
  // Six characters are too few to be read, so the window stays at the 50, 60 it was created with.
  WriteProgramString(u"WinRC", u"1;2;3;");
  RestoreWindowPlacement(window);
  EXPECT_EQ(WindowRect().left, 50);
  EXPECT_EQ(WindowRect().top, 60);
}

TEST_F(Win32PlacementTest, MaximisedReopensMaximisedAndMinimisedDoesNot) {
  ShowWindow(window, SW_SHOWNORMAL);
  // This sets the normal rectangle: 120 + 700 = 820 and 130 + 520 = 650. Saving while maximised
  // must store these edges with show state 3, not the bounds of the maximised window.
  MoveWindow(window, 120, 130, 700, 520, TRUE);
  ShowWindow(window, SW_SHOWMAXIMIZED);
  SaveWindowPlacement(window);
  std::u16string stored;
  ReadProgramString(u"WinRC", stored);
  EXPECT_EQ(stored, u"120;130;820;650;3;x,y,w,h,SW");

  // Takes the window out of its maximised state and moves it elsewhere, so that the checks below
  // can pass only through the stored value.
  ShowWindow(window, SW_HIDE);
  ShowWindow(window, SW_SHOWNORMAL);
  MoveWindow(window, 0, 0, 700, 500, TRUE);
  ShowWindow(window, SW_HIDE);
  RestoreWindowPlacement(window);
  EXPECT_TRUE(IsZoomed(window));
  // Leaving the maximised state reveals the normal rectangle, which must have been restored along
  // with it.
  ShowWindow(window, SW_RESTORE);
  EXPECT_EQ(WindowRect().left, 120);
  EXPECT_EQ(WindowRect().right, 820);

  ShowWindow(window, SW_HIDE);
  // Show state 2 is minimised.
  WriteProgramString(u"WinRC", u"120;130;820;650;2;x,y,w,h,SW");
  RestoreWindowPlacement(window);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(Win32PlacementTest, AWindowOnAMissingMonitorComesBack) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) - 3000;
  WriteProgramString(u"WinRC", FormatWindowPlacement({left, 100, left + 800, 700}, kShowNormal));
  RestoreWindowPlacement(window);
  // The window is 800 wide, so it comes back until half of it, 400, still hangs off the left edge
  // of the virtual screen.
  EXPECT_EQ(WindowRect().left, GetSystemMetrics(SM_XVIRTUALSCREEN) - 400);
}

}  // namespace
