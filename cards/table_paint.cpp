/*
 * Paints the table from one walk over the regions that is used twice: first to collect picture
 * numbers so the hooks can make them ready together, then to draw them. ForEachShownPicture serves
 * both uses, so preparation and drawing follow the same rules. PaintAll puts the background down
 * first and the keyboard cursor last, so the frame lies over the cards.
 */
#include "cards/table_paint.h"

#include <vector>

#include "cards/card_size.h"
#include "cards/keyboard/keyboard_cursor.h"
#include "cards/table_hooks.h"
#include "platform/window_system.h"

// For an image that will lie at (100, 40) of the window the brush origin is (-100, -40), so the
// pattern continues unbroken.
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

namespace {

// Calls show(x, y, picture) for every picture the region shows, bottom first.
template <typename Show>
void ForEachShownPicture(CardRegion& region, Show show) {
  region.Refresh();
  const int k = region.ShowsAsEmpty() ? 0 : region.steps;
  // A disabled region shows neither cards nor its empty mark, but it has been refreshed by now.
  if (!region.IsEnabled()) return;
  if (k == 0) {
    const int mark = EmptyMarkPicture(region);
    if (mark >= 0) show(region.x, region.y, mark);
    return;
  }
  for (int i = 0; i < k; ++i) {
    // Only the last k cards of the stack are shown: with 10 cards and k = 3 these are indexes 7, 8
    // and 9.
    const Card& card = region.stack.cards[region.stack.count - k + i];
    show(region.x + i * region.dx, region.y + i * region.dy, region.PictureOf(card));
  }
}

}  // namespace

void DrawRegion(RasterSurface& surface, CardRegion& region, int ox, int oy) {
  const auto draw = TableServices().drawCardPicture;
  ForEachShownPicture(
      region, [&](int x, int y, int picture) { draw(surface, x - ox, y - oy, CardWidth, CardHeight, picture); });
}

namespace {

std::vector<int> ShownPictures(CardTable& table) {
  std::vector<int> shown;
  for (auto& region : table.regions)
    ForEachShownPicture(*region, [&](int, int, int picture) { shown.push_back(picture); });
  return shown;
}

}  // namespace

void PrepareTableAhead(CardTable& table) {
  const std::vector<int> shown = ShownPictures(table);
  TableServices().preparePicturesAhead(shown.data(), static_cast<int>(shown.size()), CardWidth, CardHeight);
}

void PaintAll(CardTable& table, RasterSurface& surface) {
  const std::vector<int> shown = ShownPictures(table);
  TableServices().preparePictures(shown.data(), static_cast<int>(shown.size()), CardWidth, CardHeight);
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
