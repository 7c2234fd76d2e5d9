/*
 * Paints the bar in one pass from back to front: brush, main text, note, size grip. Both texts are
 * fetched from the status control by message, so nothing is cached here. The brush comes from a
 * replaceable source that is asked at each paint, with a built-in green one to fall back on.
 */
#include "shell/status_bar/status_bar_paint_win.h"

#include <commctrl.h>

#include "shell/status_bar/status_text.h"

namespace {

constexpr COLORREF kGripDot = RGB(128, 128, 128);
constexpr COLORREF kGripLight = RGB(220, 220, 220);

// Owns the fallback brush: made on first use, deleted at program exit. Callers must not delete it.
struct DefaultBrush {
  HBRUSH brush = CreateSolidBrush(RGB(0, 80, 0));
  ~DefaultBrush() { DeleteObject(brush); }
};

HBRUSH DefaultStatusBrush() {
  static DefaultBrush green;
  return green.brush;
}

HBRUSH (*brushSource)() = DefaultStatusBrush;

// Column 0 has one dot and column 3 has four, stacked upwards from the bottom edge, which gives a
// triangle in the corner.
void DrawSizeGrip(HDC dc, const RECT& client) {
  for (int column = 0; column < 4; ++column) {
    const int x = client.right - 14 + 3 * column;
    for (int dot = 0; dot <= column; ++dot) {
      const int y = client.bottom - 2 - 3 * dot;
      for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy) SetPixel(dc, x - dx, y - dy, kGripDot);
      // Dots are 2 x 2 at a pitch of 3, so the pixel up and left of each one is free for the
      // highlight.
      SetPixel(dc, x - 2, y - 2, kGripLight);
    }
  }
}

// White text with a black shadow two pixels right and down.
void DrawShadowedText(HDC dc, const wchar_t* text, const RECT& rect, UINT format) {
  RECT shadow = rect;
  OffsetRect(&shadow, 2, 2);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawTextW(dc, text, -1, &shadow, format);
  RECT place = rect;
  SetTextColor(dc, RGB(255, 255, 255));
  DrawTextW(dc, text, -1, &place, format);
}

// The second part's note (a hint's verdict), right-aligned before the grip.
void DrawNote(HWND bar, HDC dc, const RECT& client) {
  wchar_t note[kStatusTextChars + 2] = {};
  // SB_GETTEXTW takes no buffer size, so the length is checked first; a longer note is not drawn
  // at all.
  if (LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 1, 0)) > kStatusTextChars) return;
  SendMessageW(bar, SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(note));
  if (!note[0]) return;
  RECT rect = client;
  rect.right -= 20;
  DrawShadowedText(dc, note, rect, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

}  // namespace

void PaintStatusBar(HWND bar) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(bar, &ps);
  RECT client;
  GetClientRect(bar, &client);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0)));
  // The patterned brush continues the main window's pattern across the bar.
  POINT corner = {0, 0};
  MapWindowPoints(bar, GetParent(bar), &corner, 1);
  // Brush origins are in the bar's coordinates. With the bar 400 pixels down in its parent the
  // origin becomes -400, where the parent's pattern starts.
  SetBrushOrgEx(dc, -corner.x, -corner.y, nullptr);
  // Without the theme's brush (it could not be made) the bar keeps its plain green.
  HBRUSH brush = brushSource();
  FillRect(dc, &client, brush ? brush : DefaultStatusBrush());

  wchar_t text[kStatusTextChars + 2] = {};
  if (LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0)) <= kStatusTextChars)
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
  RECT textRect = client;
  textRect.left += GetSystemMetrics(SM_CXSMICON) / 4;
  // Also needed by DrawNote, which relies on this mode and on the font selected above.
  SetBkMode(dc, TRANSPARENT);
  DrawShadowedText(dc, text, textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
  DrawNote(bar, dc, client);

  DrawSizeGrip(dc, client);
  // The font belongs to the control, so it is taken out of the device context before painting
  // ends.
  SelectObject(dc, oldFont);
  EndPaint(bar, &ps);
}

void SetStatusBarBrushSource(HBRUSH (*source)()) { brushSource = source ? source : DefaultStatusBrush; }
