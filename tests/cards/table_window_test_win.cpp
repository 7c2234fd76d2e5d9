/*
 * Runs the table in a real child window and checks that Windows messages for painting, mouse, size
 * and timer reach its regions. SetUp makes a parent, the table window and two regions, one of them
 * disabled. Sent messages are handled before the call returns, but the flash timer needs the
 * test's own message loop.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/table_hooks.h"
#include "cards/table_mouse.h"
#include "cards/table_window_win.h"
#include "platform/win32/window_system_win.h"

namespace {

// The callbacks capture nothing, so they report through these globals, which SetUp clears.
std::vector<int> drawn;
int pressed = 0;

class TableWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    InstallWin32WindowSystem();
    drawn.clear();
    pressed = 0;
    InstallTableHooks({[](RasterSurface&, int, int, int, int, int picture) { drawn.push_back(picture); }});
    CardWidth = 100;
    CardHeight = 144;
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    // A failure here leaves SetUp and skips the test body, so the region pointers, still null, are
    // not used; TearDown runs all the same.
    ASSERT_TRUE(CreateTableWindow(parent, 0, WS_CHILD | WS_VISIBLE, 0, 0, 600, 400));
    CardTable& table = TheTable();
    shown = table.AddRegion(1, true, 10, 10, 0, 0);
    hidden = table.AddRegion(2, true, 200, 10, 0, 0);
    CardStack one;
    one.Push(Card{5, 1});
    shown->SetStack(one);
    one.cards[0].value = 9;
    hidden->SetStack(one);
    hidden->enabled = 0;
    hidden->SetOnMouseDown([](CardRegion&, int) { return ++pressed > 0; });
  }
  void TearDown() override {
    // This destroys the child table window too, while the hooks and regions it may still need are
    // in place.
    DestroyWindow(parent);
    InstallTableHooks({});
    ResetTable();
    CardWidth = 120;
    CardHeight = 172;
  }
  HWND TableWindow() const { return static_cast<HWND>(TheTable().window); }
  HWND parent = nullptr;
  CardRegion *shown = nullptr, *hidden = nullptr;
};

TEST_F(TableWindowTest, SecondTableWindowIsRefused) {
  EXPECT_FALSE(CreateTableWindow(parent, 0, WS_CHILD, 0, 0, 10, 10));
}

TEST_F(TableWindowTest, DisabledRegionIsNeitherDrawnNorHit) {
  InvalidateRect(TableWindow(), nullptr, FALSE);
  // Sends WM_PAINT straight to the window procedure, so the drawn list is complete on return.
  UpdateWindow(TableWindow());
  EXPECT_EQ(drawn, std::vector<int>{5});
  // x = 210 falls in the disabled region's 200 to 299, well clear of the shown card's 10 to 109.
  SendMessageW(TableWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(210, 20));
  SendMessageW(TableWindow(), WM_LBUTTONUP, 0, MAKELPARAM(210, 20));
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(hidden->stack.count, 1);
}

TEST_F(TableWindowTest, SizeMessageAlignsRegions) {
  shown->SetAlignment(kAlignFar, kAlignNone, 0, 0);
  MoveWindow(TableWindow(), 0, 0, 500, 300, TRUE);
  EXPECT_EQ(TheTable().clientWidth, 500);
  // Far alignment with offset 0 gives 500 - 100 = 400, the client width less the card width.
  EXPECT_EQ(shown->x, 400);
}

TEST_F(TableWindowTest, FlashTimerTicksReachTheRegion) {
  shown->Flash(2, 10);
  const DWORD start = GetTickCount();
  MSG message;
  // The 3000 ms limit turns a timer that never stops into a failed check instead of a hang.
  while (shown->flashTimer != -1 && GetTickCount() - start < 3000) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
      DispatchMessageW(&message);
    else
      Sleep(1);
  }
  EXPECT_EQ(shown->flashTimer, -1);
  EXPECT_EQ(shown->flashPhase, 1);
}

}  // namespace
