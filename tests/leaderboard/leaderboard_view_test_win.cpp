#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "cards/card_table.h"
#include "cards/shared_random.h"
#include "game/klondike_game.h"
#include "leaderboard/leaderboard_tables.h"
#include "leaderboard/leaderboard_ui_win.h"
#include "leaderboard/leaderboard_view_win.h"
#include "leaderboard/view_commands.h"
#include "leaderboard/view_layout.h"
#include "platform/win32/window_system_win.h"
#include "shell/main_window_win.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/leaderboard_double.h"

namespace {

constexpr int kWidth = 1000;

// A black 32-bit picture with its own memory context.
class Picture {
 public:
  explicit Picture(int height) : height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -height, 1, 32, BI_RGB};
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Picture() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  std::vector<uint32_t> Pixels() const {
    GdiFlush();
    return std::vector<uint32_t>(bits_, bits_ + kWidth * height_);
  }

 private:
  int height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  uint32_t* bits_ = nullptr;
};

// The view drawn by hand with a font of the given height.
std::vector<uint32_t> ReferenceView(int clientHeight, int fontHeight) {
  Picture picture(clientHeight);
  HDC dc = picture.Dc();
  HFONT font = CreateFontW(fontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial");
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  TEXTMETRICW m;
  GetTextMetricsW(dc, &m);
  for (const ViewText& t : LayOutLeaderboardView(0, 0, m.tmAveCharWidth, m.tmHeight + m.tmExternalLeading, 0))
    TextOutW(dc, t.x, t.y, reinterpret_cast<const wchar_t*>(t.text.c_str()), static_cast<int>(t.text.size()));
  SelectObject(dc, previous);
  DeleteObject(font);
  return picture.Pixels();
}

class LeaderboardViewWinTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallMemoryLeaderboard();
    SeedRandom(7);
    EnsureLeaderboardLoaded();  // the samples fill five rows per table
  }
  void TearDown() override { InstallMemoryLeaderboard(); }
};

TEST_F(LeaderboardViewWinTest, TheFontIsAFortiethOfTheClientHeightWithTwelveAtLeast) {
  const int cases[][2] = {{400, 12}, {1000, 25}};
  for (const auto& c : cases) {
    Picture painted(c[0]);
    HGDIOBJ fontBefore = GetCurrentObject(painted.Dc(), OBJ_FONT);
    PaintLeaderboard(painted.Dc(), RECT{0, 0, kWidth, c[0]}, 0);
    EXPECT_EQ(GetCurrentObject(painted.Dc(), OBJ_FONT), fontBefore) << "the previous font is selected back";
    const std::vector<uint32_t> pixels = painted.Pixels();
    EXPECT_EQ(pixels, ReferenceView(c[0], c[1])) << c[0] << " px high";
    EXPECT_NE(pixels, ReferenceView(c[0], c[1] + 1)) << "the comparison sees a one-pixel change of the font";
  }
}

TEST(LeaderboardViewWindowTest, EscTwiceReturnsToTheGameAsItWas) {
  ResetTable();
  ResetGame();
  InstallWin32WindowSystem();
  InstallMemoryLeaderboard();
  ASSERT_TRUE(RegisterMainWindowClass(GetModuleHandleW(nullptr)));
  HWND window = CreateMainWindow(GetModuleHandleW(nullptr));
  ASSERT_NE(window, nullptr);
  mainWindow = window;
  CreateTableAndDeal(window);
  LayOutMainWindow();
  InstallWin32LeaderboardUi(window, LayOutMainWindow);
  HWND table = static_cast<HWND>(TheTable().window);
  std::vector<CardStack> before;
  for (const auto& region : TheTable().regions) before.push_back(region->stack);
  RECT client, area;
  GetClientRect(window, &client);

  ToggleLeaderboardView();
  EXPECT_EQ(leaderboardView, 1);
  GetClientRect(table, &area);
  EXPECT_EQ(area.right, 0);
  EXPECT_EQ(area.bottom, 0);

  ToggleLeaderboardView();
  EXPECT_EQ(leaderboardView, 0);
  GetClientRect(table, &area);
  EXPECT_EQ(area.right, client.right);
  EXPECT_EQ(area.bottom, client.bottom);
  ASSERT_EQ(TheTable().regions.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    const CardStack& now = TheTable().regions[i]->stack;
    ASSERT_EQ(now.count, before[i].count);
    for (int c = 0; c < now.count; ++c) {
      EXPECT_EQ(now.cards[c].value, before[i].cards[c].value);
      EXPECT_EQ(now.cards[c].faceUp, before[i].cards[c].faceUp);
    }
  }

  DestroyWindow(window);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  mainWindow = nullptr;
  ResetTable();
  ResetGame();
  InstallMemoryLeaderboard();
}

}  // namespace
