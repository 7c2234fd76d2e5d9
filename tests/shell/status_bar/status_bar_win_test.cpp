/*
 * Checks the status bar on a real parent window: the text it gets through the game's hook, whether
 * it is visible, and the pixels it paints. The fixture supplies the formats, the parent window and
 * clean hooks around each test. The last test stands apart and inspects the card sound carried as
 * a resource.
 */
#include "shell/status_bar/status_bar_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "cards/table_hooks.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/shell_hooks.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "shell/status_bar/status_bar_paint_win.h"
#include "tests/support/test_window_win.h"

namespace {

class Win32StatusBarTest : public testing::Test {
 protected:
  void SetUp() override {
    savedOptions = m_options;
    sharedTexts.pointsFormat = u"Points:  %d", sharedTexts.timeFormat = u"Time:  %d";
    parent = CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 300);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    // Destroying the parent takes its child windows with it, so the bar needs no call of its own.
    DestroyWindow(parent);
    m_options = savedOptions;
    sharedTexts = SharedTexts();
    InstallShellHooks({});
    InstallTableHooks({});
  }
  std::wstring BarText() const {
    wchar_t text[256] = {};
    // The message takes no buffer size, so the array must be large enough for whatever the first
    // part of the bar holds.
    SendMessageW(StatusBarWindow(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }
  HWND parent = nullptr;
  int32_t savedOptions = 0;
};

TEST_F(Win32StatusBarTest, TheGameRefreshesTheTextThroughItsHook) {
  m_options = kOptionStatusBar | kOptionVegas | kOptionTimedGame;
  ASSERT_NE(CreateStatusBarControl(parent), nullptr);
  InstallShellHooks({.updateStatusText = UpdateStatusText});  // as the program wires it
  // Creating the bar sets no text; the first refresh does.
  EXPECT_EQ(BarText(), L"");
  EXPECT_GT(StatusBarHeight(), 0);
  EXPECT_TRUE(IsWindowVisible(StatusBarWindow()));
  game.score = -52;
  game.elapsedSeconds = 3725;
  Shell().updateStatusText();  // what the game calls after every change of score or clock
  EXPECT_EQ(BarText(), L"Points:  -52   Time:  3725");
}

TEST_F(Win32StatusBarTest, StartsHiddenWhenTheOptionIsOff) {
  m_options = kDefaultOptions & ~kOptionStatusBar;
  ASSERT_NE(CreateStatusBarControl(parent), nullptr);
  EXPECT_FALSE(IsWindowVisible(StatusBarWindow()));
}

// What the bar drew at its last paint, read back through an off-screen copy.
class BarPicture {
 public:
  explicit BarPicture(HWND bar) : bar_(bar), screen_(GetDC(bar)), memory_(CreateCompatibleDC(screen_)) {
    // RDW_UPDATENOW makes the bar paint before the call returns, so the copy below takes a
    // finished picture.
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    GetClientRect(bar, &client);
    // The bitmap is made for the window's context. A fresh memory context holds a monochrome
    // bitmap, and one made to match it would lose the colours.
    bitmap_ = CreateCompatibleBitmap(screen_, client.right, client.bottom);
    old_ = SelectObject(memory_, bitmap_);
    BitBlt(memory_, 0, 0, client.right, client.bottom, screen_, 0, 0, SRCCOPY);
  }
  ~BarPicture() {
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(memory_, old_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(bar_, screen_);
  }
  // A copy would free the same handles a second time.
  BarPicture(const BarPicture&) = delete;
  BarPicture& operator=(const BarPicture&) = delete;
  COLORREF Pixel(int x, int y) const { return GetPixel(memory_, x, y); }
  RECT client{};

 private:
  HWND bar_;
  // The order matters: members are initialised as declared, and memory_ is created from screen_.
  HDC screen_, memory_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(Win32StatusBarTest, PaintsTheBrushAndTheDottedGrip) {
  m_options = kOptionStatusBar;  // no scoring, no clock: an empty but painted bar
  HWND bar = CreateStatusBarControl(parent);
  ASSERT_NE(bar, nullptr);
  const BarPicture picture(bar);
  const RECT& client = picture.client;
  // The grip takes the last 14 pixels of the width. In a client area of 584 by 23, x is 579 and y
  // is 21. The tallest column then ends at 578, 11, a light dot lies at 577, 19, and the last
  // check reads 567, three pixels before the grip begins at 570.
  const int x = client.right - 14 + 9, y = client.bottom - 2;
  EXPECT_EQ(picture.Pixel(x, y), RGB(128, 128, 128));
  EXPECT_EQ(picture.Pixel(x - 1, y - 3 * 3 - 1), RGB(128, 128, 128));  // top of the tallest column
  EXPECT_EQ(picture.Pixel(x - 2, y - 2), RGB(220, 220, 220));
  EXPECT_EQ(picture.Pixel(client.right / 2, client.bottom / 2), RGB(0, 80, 0));
  EXPECT_EQ(picture.Pixel(client.right - 14 - 3, y), RGB(0, 80, 0));  // left of the grip
}

TEST_F(Win32StatusBarTest, WithoutTheThemeBrushTheBarIsFilledPlain) {
  m_options = kOptionStatusBar;
  HWND bar = CreateStatusBarControl(parent);
  ASSERT_NE(bar, nullptr);
  // Set after the bar exists; the picture below forces a new paint, which then meets the missing
  // brush. The plain fill must give the same green.
  SetStatusBarBrushSource([] { return HBRUSH{}; });  // the tinted brush could not be made
  const BarPicture picture(bar);
  SetStatusBarBrushSource(nullptr);
  EXPECT_EQ(picture.Pixel(picture.client.right / 2, picture.client.bottom / 2), RGB(0, 80, 0));
}

TEST(Win32CardSound, TheProgramCarriesAShortPcmSound) {
  // A null module means the running executable, so the sound has to be linked into the test
  // program.
  HRSRC found = FindResourceW(nullptr, L"cardFlip", L"WAVE");
  ASSERT_NE(found, nullptr);
  const auto* wave = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
  // The reads below reach up to byte 43 of the header; more than 44 bytes means there is also
  // sound data.
  ASSERT_GT(SizeofResource(nullptr, found), 44u);
  EXPECT_EQ(std::memcmp(wave, "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wave + 8, "WAVEfmt ", 8), 0);
  uint16_t format, channels, bits;
  uint32_t rate, dataBytes;
  std::memcpy(&format, wave + 20, 2);
  std::memcpy(&channels, wave + 22, 2);
  std::memcpy(&rate, wave + 24, 4);
  std::memcpy(&bits, wave + 34, 2);
  std::memcpy(&dataBytes, wave + 40, 4);
  EXPECT_EQ(format, 1);
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(bits, 16);
  // One channel of 16 bits takes two bytes per sample. At 22050 samples a second, 4410 bytes would
  // last 0.1 seconds.
  const double seconds = dataBytes / 2.0 / rate;
  EXPECT_GE(seconds, 0.06);
  EXPECT_LE(seconds, 0.15);
}

}  // namespace
