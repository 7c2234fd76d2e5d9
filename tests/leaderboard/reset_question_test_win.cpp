/*
 * Answers the real reset question once with No and once with Yes, and checks both the box and what
 * becomes of the tables. ResetLeaderboards runs inside DriveModal, whose callback notes the owner,
 * caption, buttons and modal flag before it posts the answer. The shared table's window is
 * replaced by a child of a test window for the duration and put back at the end.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "cards/card_table.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui_win.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/leaderboard_double.h"
#include "tests/leaderboard/modal_driver_win.h"

namespace {

struct Seen {
  HWND owner = nullptr;
  std::wstring caption;
  bool yesAndNoOnly = false, modal = false;
};

TEST(ResetQuestionTest, AYesNoQuestionOwnedByTheTableDecidesTheReset) {
  HWND mainWindow = CreateWindowExW(0, L"STATIC", L"Quenlore 1.05", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                    nullptr, nullptr, nullptr);
  HWND table = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, mainWindow, nullptr, nullptr, nullptr);
  void* const previousTable = TheTable().window;
  TheTable().window = table;
  for (int answer : {IDNO, IDYES}) {
    // Fresh memory brings the samples back for the second answer; it goes in first because it
    // registers its own question callback, which the Win32 one then replaces.
    MemoryLeaderboard& memory = InstallMemoryLeaderboard();
    InstallWin32LeaderboardUi(mainWindow);
    EnsureLeaderboardLoaded();  // the samples, saved
    Seen seen;
    const ModalDrive drive = DriveModal(ResetLeaderboards, [&](HWND box) {
      seen.owner = GetWindow(box, GW_OWNER);
      wchar_t caption[64] = L"";
      GetWindowTextW(box, caption, 64);
      seen.caption = caption;
      seen.yesAndNoOnly = GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO) && !GetDlgItem(box, IDOK);
      seen.modal = modalUiActive;
      // A posted button command works like a click, and the callback returns before the box
      // closes.
      PostMessageW(box, WM_COMMAND, answer, 0);
    });
    ASSERT_TRUE(drive.shown);
    EXPECT_TRUE(drive.closed);
    EXPECT_EQ(seen.owner, mainWindow) << "a child window's box belongs to its top-level window";
    EXPECT_EQ(seen.caption, L"Quenlore") << "the program's name, not the window's caption with the version";
    EXPECT_TRUE(seen.yesAndNoOnly);
    EXPECT_TRUE(seen.modal);
    // Three modes with two tables each make six sections after either answer, so it is the next
    // check that tells No from Yes.
    EXPECT_EQ(memory.StoredSections(), 6) << "kept, or stored as empty tables";
    EXPECT_EQ(leaderboards[2].byTime[0].seconds, answer == IDYES ? 0u : 9930u);
  }
  // Put back before the main window goes, since destroying that also destroys its child.
  TheTable().window = previousTable;
  DestroyWindow(mainWindow);
  InstallMemoryLeaderboard();
}

}  // namespace
