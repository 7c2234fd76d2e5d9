/*
 * Sends messages to a real main window that already holds a table and a first deal, then reads the
 * outcome from window rectangles and from the global table and game. The fixture builds that state
 * anew before a test and takes it down afterwards. Hooks installed inside a test are not part of
 * the fixture, so the test that installs them removes them itself.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "cards/card_table.h"
#include "game/klondike_game.h"
#include "platform/win32/window_system_win.h"
#include "shell/command_hooks.h"
#include "shell/command_ids.h"
#include "shell/commands_win.h"
#include "shell/main_window_win.h"
#include "shell/shell_state.h"
#include "tests/shell/main_window_fixture_win.h"

namespace {

// At namespace scope because the double-click handler captures nothing; SetUp sets it back to
// zero.
int doubleClicks = 0;

class MainWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    doubleClicks = 0;
    MainWindowFixture::SetUp();
  }
};

TEST_F(MainWindowTest, CannotShrinkBelowMinimumSize) {
  SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOZORDER | SWP_NOMOVE);
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_GE(r.right - r.left, kMinimumWidth);
  EXPECT_GE(r.bottom - r.top, kMinimumHeight);
}

TEST_F(MainWindowTest, TableFillsTheClientAreaWithTheDealtPiles) {
  RECT client, table;
  GetClientRect(window, &client);
  GetClientRect(static_cast<HWND>(TheTable().window), &table);
  EXPECT_EQ(table.right, client.right);
  EXPECT_EQ(table.bottom, client.bottom);
  // The tableau takes 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24.
  EXPECT_EQ(game.stock->stack.count, 24);
  EXPECT_GT(game.tableau[6]->x, game.tableau[0]->x);
}

TEST_F(MainWindowTest, ClosingRightAfterADealAsksNothing) {
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(MainWindowTest, RightClickOnTableOrMainWindowRunsTheAutomaticMove) {
  // The handler returns true, yet the sweep must neither stop at the first pile nor start over: 7
  // calls after one click, 14 after two.
  for (CardRegion* pile : game.tableau) pile->SetOnDoubleClick([](CardRegion&, int) { return ++doubleClicks > 0; });
  SendMessageW(static_cast<HWND>(TheTable().window), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(doubleClicks, 7);  // one quiet sweep over the seven tableau piles
  SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(doubleClicks, 14);
}

TEST_F(MainWindowTest, EscShowsTheLeaderboardAndEscAgainBringsTheSameCardsBack) {
  InstallWin32ShellWindowActions(window);
  CommandHooks hooks = {};
  hooks.layOutMainWindow = LayOutMainWindow;
  InstallCommandHooks(hooks);
  HWND table = static_cast<HWND>(TheTable().window);
  CardStack before[7];
  for (int i = 0; i < 7; ++i) before[i] = game.tableau[i]->stack;
  RECT client, tableRect;
  GetClientRect(window, &client);
  SendMessageW(window, WM_COMMAND, kCmdToggleLeaderboard, 0);
  EXPECT_NE(leaderboardView, 0);
  // A client rectangle starts at 0, so its right edge is the width.
  GetClientRect(table, &tableRect);
  EXPECT_EQ(tableRect.right, 0);  // the view is not covered by the table, nor does the table take clicks
  SendMessageW(window, WM_COMMAND, kCmdToggleLeaderboard, 0);
  EXPECT_EQ(leaderboardView, 0);
  GetClientRect(table, &tableRect);
  EXPECT_EQ(tableRect.right, client.right);
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(game.tableau[i]->stack.count, before[i].count);
    for (int k = 0; k < before[i].count; ++k)
      EXPECT_EQ(game.tableau[i]->stack.cards[k].value, before[i].cards[k].value);
  }
  // These hooks outlive the window, and the fixture does not clear them.
  ResetCommandHooks();
}

}  // namespace
