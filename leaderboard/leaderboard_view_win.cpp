/*
 * Paints one board's table as white text over whatever the device context already shows. The font
 * is sized from the client height and selected first, because the layout works from its measured
 * character width and line height.
 */
#include "leaderboard/leaderboard_view_win.h"

#include "leaderboard/date_formats_win.h"
#include "leaderboard/view_layout.h"
#include "platform/win32/wide_text_win.h"

namespace {

// Selects a bold font for its lifetime; if none can be created, the context keeps the font it had.
class SelectedFont {
 public:
  SelectedFont(HDC dc, int height)
      : dc_(dc),
        font_(CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Arial")),
        previous_(font_ ? SelectObject(dc, font_) : nullptr) {}
  ~SelectedFont() {
    if (!font_) return;
    // The old font goes back first, since a font must not be deleted while it is selected.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

}  // namespace

void PaintLeaderboard(HDC dc, const RECT& client, int boardMode) {
  LoadUserDateFormatsOnce();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  SelectedFont font(dc, LeaderboardFontHeight(client.bottom - client.top));
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  for (const ViewText& text :
       LayOutLeaderboardView(client.left, client.top, metrics.tmAveCharWidth, lineHeight, boardMode))
    TextOutW(dc, text.x, text.y, Wide(text.text), static_cast<int>(text.text.size()));
}
