/*
 * Shows a real window with a two-item menu bar, lets the themed painter answer its messages and
 * counts pixels of the expected colours. The window procedure offers each message to the painter,
 * then menu letters to the mnemonic lookup, and leaves the rest to the system. Brushes must be
 * built for the current theme before the bar is drawn, which the fixture does; one test releases
 * them to reach the fallback brush. Item rectangles come in screen coordinates and are shifted to
 * the window before pixels are read.
 */
#include "themes/dark_mode/menu_bar_paint_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "themes/dark_mode/dark_palette.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kGreen = RGB(0, 255, 0);

// The painter goes first, so a message it handles never reaches the default procedure, which would
// draw the system's own bar. The result of the letter lookup is used only when that function
// reports success.
LRESULT CALLBACK BarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (PaintThemedMenuBar(window, message, wParam, lParam)) return 1;
  LRESULT opens;
  if (message == WM_MENUCHAR && MenuBarMenuChar(window, wParam, lParam, &opens)) return opens;
  return DefWindowProcW(window, message, wParam, lParam);
}

// Builds the bar, attaches it and draws the frame at once, so pixels can be read straight away.
// The caller destroys the window, and the menu goes with it.
HWND BarWindow() {
  // The class is registered on the first call only, since registering the same name twice fails.
  static const ATOM windowClass = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = BarWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QuenMenuBarPaintTest";
    return RegisterClassW(&wc);
  }();
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"&Game ");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"&Info ");
  ThemeMenuBarItems(bar);
  HWND window = CreateWindowW(MAKEINTATOM(windowClass), L"", WS_OVERLAPPEDWINDOW, 50, 50, 400, 200, nullptr, bar,
                              GetModuleHandleW(nullptr), nullptr);
  ShowWindow(window, SW_SHOW);
  RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  return window;
}

struct Counts {
  int white = 0, black = 0, green = 0, brush = 0;
};

// Colours inside a rectangle given in screen coordinates, read from the window's own picture.
Counts CountIn(HWND window, RECT screen, COLORREF brush) {
  RECT frame;
  GetWindowRect(window, &frame);
  // The window's device context starts at its outer corner. For a window at (50, 50), the screen
  // point (60, 80) becomes (10, 30).
  OffsetRect(&screen, -frame.left, -frame.top);
  HDC dc = GetWindowDC(window);
  Counts counts;
  for (int y = screen.top; y < screen.bottom; ++y)
    for (int x = screen.left; x < screen.right; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      // The four counts are independent, so a pixel would count twice if the brush had one of the
      // fixed colours.
      counts.white += c == kWhite;
      counts.black += c == kBlack;
      counts.green += c == kGreen;
      counts.brush += c == brush;
    }
  ReleaseDC(window, dc);
  return counts;
}

// Stays all zero when the item cannot be found, which the test catches by asserting a positive
// width.
RECT ItemRect(HWND window, int position) {
  RECT item = {};
  GetMenuItemRect(window, GetMenu(window), position, &item);
  return item;
}

// Averages each channel and drops the remainder: a menu channel of 240 gives 120 with black and
// 247 with white.
COLORREF HalfMenuColour(COLORREF tableColour) {
  const COLORREF menu = GetSysColor(COLOR_MENU);
  return RGB((GetRValue(menu) + GetRValue(tableColour)) / 2, (GetGValue(menu) + GetGValue(tableColour)) / 2,
             (GetBValue(menu) + GetBValue(tableColour)) / 2);
}

class MenuBarPaint : public testing::Test {
 protected:
  void SetUp() override {
    // The theme is chosen first, because the brushes are built for whatever m_theme holds.
    m_theme = kDarkTheme;
    BuildThemeBrushes();
  }
  void TearDown() override {
    ReleaseThemeBrushes();
    m_theme = 0;
  }
};

TEST_F(MenuBarPaint, OwnerDrawnItemsAreWhiteOnTheTintedBrushWithAShadow) {
  HWND window = BarWindow();
  ASSERT_NE(window, nullptr);
  const COLORREF tinted = HalfMenuColour(RGB(0, 0, 0));
  const RECT game = ItemRect(window, 0), info = ItemRect(window, 1);
  ASSERT_GT(game.right, game.left);
  const Counts onGame = CountIn(window, game, tinted);
  EXPECT_GT(onGame.white, 10);
  EXPECT_GT(onGame.black, 10);
  EXPECT_EQ(onGame.green, 0);
  // Most of an item must remain background; text and shadow only cover part of it.
  EXPECT_GT(onGame.brush, onGame.white);
  // Beyond the last item the bar is the brush too, and so is the row above the client area.
  RECT rest = {info.right + 4, info.top + 1, info.right + 40, info.bottom - 1};
  const Counts beyond = CountIn(window, rest, tinted);
  // An exact count, unlike those for text: every pixel of this strip, 36 wide, has to be the
  // brush.
  EXPECT_EQ(beyond.brush, (rest.right - rest.left) * (rest.bottom - rest.top));
  // The strip checked is one pixel high and 100 wide, directly above the client area, so all 100
  // pixels must match.
  POINT clientTop = {0, 0};
  ClientToScreen(window, &clientTop);
  EXPECT_EQ(CountIn(window, {clientTop.x, clientTop.y - 1, clientTop.x + 100, clientTop.y}, tinted).brush, 100);

  // The pointer over an item turns it green; leaving the bar turns it back.
  const POINT over = {(info.left + info.right) / 2, (info.top + info.bottom) / 2};
  // The message is sent directly, so the real pointer need not move. Like any non-client mouse
  // message it carries screen coordinates, which is how ItemRect gives them.
  SendMessageW(window, WM_NCMOUSEMOVE, HTMENU, MAKELPARAM(over.x, over.y));
  EXPECT_EQ(HotMenuBarItem(), 1);
  // No redraw is requested in between, so the bar has to repaint itself when the hot item changes.
  EXPECT_GT(CountIn(window, info, tinted).green, 10);
  EXPECT_EQ(CountIn(window, game, tinted).green, 0);
  SendMessageW(window, WM_NCMOUSELEAVE, 0, 0);
  EXPECT_EQ(HotMenuBarItem(), -1);
  EXPECT_EQ(CountIn(window, info, tinted).green, 0);

  // A theme change shows at once.
  m_theme = kLightTheme;
  BuildThemeBrushes();
  // Building new brushes does not by itself redraw the bar of a window already open; this call
  // does.
  RepaintMenuBar(window);
  EXPECT_EQ(CountIn(window, rest, HalfMenuColour(RGB(255, 255, 255))).brush,
            (rest.right - rest.left) * (rest.bottom - rest.top));
  DestroyWindow(window);
}

TEST_F(MenuBarPaint, MnemonicLettersOpenTheirItems) {
  HWND window = BarWindow();
  HMENU bar = GetMenu(window);
  // The reply holds the item's position in the low word and the action in the high word. A small i
  // finds "&Info", so case is ignored, and a letter that belongs to no item gives 0.
  EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(L'i', 0), reinterpret_cast<LPARAM>(bar)),
            MAKELRESULT(1, MNC_EXECUTE));
  EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(L'G', 0), reinterpret_cast<LPARAM>(bar)),
            MAKELRESULT(0, MNC_EXECUTE));
  EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, MAKEWPARAM(L'x', 0), reinterpret_cast<LPARAM>(bar)), 0);
  DestroyWindow(window);
}

// The record the system's draw-item message carries, as the painter reads it.
struct DrawItemMessage {
  // Fields must keep this order and these types, because the painter reads the record through a
  // bare pointer in lParam.
  DRAWITEMSTRUCT item;
  HMENU menu;
  HDC dc;
  DWORD flags;
  int position;
  DWORD rest[4];
};

TEST_F(MenuBarPaint, TheSystemsDrawItemMessagePaintsHotItemsGreenAndTheFallbackBrushBeforeAnyTheme) {
  HWND window = BarWindow();
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made compatible with the screen, not with the new memory context, which would give a black and
  // white bitmap.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 80, 24);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  // Sends one draw-item record for the first item in the given state and counts the colours that
  // appear. The record is zeroed first, so fields not set here hold no stray values, and the
  // result 1 shows that the painter took the message.
  auto paint = [&](UINT state) {
    DrawItemMessage message = {};
    message.item.itemState = state;
    message.item.rcItem = {0, 0, 80, 24};
    message.menu = GetMenu(window);
    message.dc = dc;
    message.position = 0;
    EXPECT_EQ(SendMessageW(window, 0x92, 0, reinterpret_cast<LPARAM>(&message)), 1);
    Counts counts;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 80; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        counts.white += c == kWhite;
        counts.black += c == kBlack;
        counts.green += c == kGreen;
        counts.brush += c == RGB(25, 25, 25);
      }
    return counts;
  };
  // Drops the brushes the fixture built, so the painter has to use its fallback colour of 25, 25,
  // 25.
  ReleaseThemeBrushes();
  const Counts plain = paint(0);
  EXPECT_GT(plain.white, 10);
  EXPECT_GT(plain.black, 10);
  EXPECT_EQ(plain.green, 0);
  // More than half of the 80 x 24 pixels, that is over 960, must be background.
  EXPECT_GT(plain.brush, 80 * 24 / 2);
  // Each state is tried alone, as either one is enough to turn the text green. No white may
  // remain, so green replaces the normal colour instead of being added to it.
  for (UINT state : {0x01u, 0x40u}) {
    const Counts hot = paint(state);
    EXPECT_GT(hot.green, 10) << state;
    EXPECT_EQ(hot.white, 0) << state;
  }
  // The shadow lies 2 pixels right of and below the text: the text's first column
  // has shadow pixels 2 columns further on.
  paint(0x01);
  int firstGreenX = -1, firstGreenY = -1;
  // Goes column by column, so the first hit is the topmost green pixel of the leftmost column that
  // has any.
  for (int x = 0; x < 80 && firstGreenX < 0; ++x)
    for (int y = 0; y < 24; ++y)
      if (GetPixel(dc, x, y) == kGreen) {
        firstGreenX = x;
        firstGreenY = y;
        break;
      }
  // Text starts 5 pixels inside the item, so green further left would be misplaced. A search
  // without a hit leaves -1 and fails here too.
  ASSERT_GE(firstGreenX, 5);
  EXPECT_EQ(GetPixel(dc, firstGreenX + 2, firstGreenY + 2), kBlack);
  // A bitmap cannot be deleted while it is selected, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(bitmap);

  // The draw-bar message fills the bar, in window coordinates, on the record's context.
  RECT frame;
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  screen = GetDC(nullptr);
  // As large as the whole window, because the bar is drawn at its place within the window and not
  // at the origin.
  HBITMAP whole = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  old = SelectObject(dc, whole);
  // White marks what the painter has not touched, which the last pixel check relies on.
  PatBlt(dc, 0, 0, width, height, WHITENESS);
  struct {
    HMENU menu;
    HDC dc;
    DWORD flags;
  } record = {GetMenu(window), dc, 0};
  EXPECT_EQ(SendMessageW(window, 0x91, 0, reinterpret_cast<LPARAM>(&record)), 1);
  MENUBARINFO bar = {};
  // The size has to be filled in before the call, or the call fails.
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetMenuBarInfo(window, OBJID_MENU, 0, &bar));
  // The bar is reported in screen coordinates, so the window's top is subtracted to match the
  // bitmap.
  const int barY = (bar.rcBar.top + bar.rcBar.bottom) / 2 - frame.top;
  // The middle of the bar lies to the right of both short items, so it shows only the fill.
  EXPECT_EQ(GetPixel(dc, (bar.rcBar.left + bar.rcBar.right) / 2 - frame.left, barY), RGB(25, 25, 25));
  EXPECT_EQ(GetPixel(dc, width / 2, bar.rcBar.bottom - frame.top + 10), RGB(255, 255, 255));  // the client area
  SelectObject(dc, old);
  DeleteObject(whole);
  DeleteDC(dc);
  DestroyWindow(window);
}

}  // namespace
