/*
 * Keeps one brush and one pen per requested colour: each getter searches its list first and
 * creates only on a miss, and FrameRounded draws with such a pen. The handles are handed out
 * again, so callers must not delete them.
 */
#include "themes/dark_mode/dark_gdi_win.h"

#include <vector>

namespace {

template <typename Handle>
struct ColourObject {
  COLORREF colour;
  Handle handle;
};

std::vector<ColourObject<HBRUSH>> brushes;
std::vector<ColourObject<HPEN>> pens;

}  // namespace

HBRUSH DarkBrush(COLORREF colour) {
  for (const auto& entry : brushes)
    if (entry.colour == colour) return entry.handle;
  HBRUSH brush = CreateSolidBrush(colour);
  // A failed creation is not stored, so the next request tries again.
  if (brush) brushes.push_back({colour, brush});
  return brush;
}

HPEN DarkPen(COLORREF colour) {
  for (const auto& entry : pens)
    if (entry.colour == colour) return entry.handle;
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  if (pen) pens.push_back({colour, pen});
  return pen;
}

void FrameRounded(HDC dc, const RECT& rect, COLORREF colour, int corner) {
  HGDIOBJ oldPen = SelectObject(dc, DarkPen(colour));
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, corner, corner);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}
