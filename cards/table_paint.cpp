#include "cards/table_paint.h"

#include "cards/card_size.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/table_hooks.h"
#include "platform/window_system.h"

void FillTableBackground(const CardTable& table, RasterSurface& surface, const PixelRect& r, int ox, int oy) {
  if (table.backgroundBrush)
    surface.FillBrush(r, table.backgroundBrush, -ox, -oy);
  else
    surface.FillSolid(r, table.colour);
}

int EmptyMarkPicture(const CardRegion& region) {
  switch (region.emptyImage) {
    case 1: return kFirstSpecialPicture;
    case 66:
    case 67: return region.emptyImage;
    default: return -1;
  }
}

void DrawRegion(RasterSurface& surface, CardRegion& region, int ox, int oy) {
  region.Refresh();
  const int k = region.ShowsAsEmpty() ? 0 : region.steps;
  if (!region.IsEnabled()) return;
  const auto draw = TableServices().drawCardPicture;
  if (k == 0) {
    const int mark = EmptyMarkPicture(region);
    if (mark >= 0) draw(surface, region.x - ox, region.y - oy, CardWidth, CardHeight, mark);
    return;
  }
  for (int i = 0; i < k; ++i) {
    const Card& card = region.stack.cards[region.stack.count - k + i];
    draw(surface, region.x + i * region.dx - ox, region.y + i * region.dy - oy, CardWidth, CardHeight,
         region.PictureOf(card));
  }
}

void PaintAll(CardTable& table, RasterSurface& surface) {
  FillTableBackground(table, surface, {0, 0, surface.Width(), surface.Height()}, 0, 0);
  surface.ResetClip();
  for (auto& region : table.regions) DrawRegion(surface, *region);
  surface.ResetClip();
  DrawKeyboardCursor(table, surface);
}

void RedrawRegion(CardTable& table, CardRegion& region) {
  region.Refresh();
  if (auto screen = System().windowSurface(table.window)) DrawRegion(*screen, region);
}
