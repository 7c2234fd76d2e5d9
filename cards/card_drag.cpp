#include "cards/card_drag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cards/card_size.h"
#include "cards/table_hooks.h"
#include "cards/table_paint.h"
#include "platform/window_system.h"

namespace {

std::unique_ptr<RasterSurface> ScreenOf(const CardTable& table) { return System().windowSurface(table.window); }

// Where the image of n lifted cards lies on one axis, above the remaining steps.
int UnderOrigin(int base, int offset, int remainingSteps, int n) {
  return offset < 0 ? base + offset * (n + remainingSteps - 1) : base + offset * remainingSteps;
}

int CardImageOffset(int i, int n, int offset) { return offset < 0 ? -(n - 1 - i) * offset : i * offset; }

// Copies the screen at (nx, ny) into the under-image, only the part that lies on the window.
void SaveScreenUnder(RasterSurface& under, RasterSurface& screen, int nx, int ny) {
  const int skipX = std::max(-nx, 0), skipY = std::max(-ny, 0);
  under.Copy(skipX, skipY, under.Width() - skipX, under.Height() - skipY, screen, nx + skipX, ny + skipY);
}

}  // namespace

void BuildDragImages(CardTable& table, CardRegion& region, int n) {
  region.dragWidth = CardWidth + (n - 1) * std::abs(region.dx);
  region.dragHeight = CardHeight + (n - 1) * std::abs(region.dy);
  auto screen = ScreenOf(table);
  if (!screen) return;  // the images only ever go onto a window
  region.underImage = screen->CreateCompatible(region.dragWidth, region.dragHeight);
  region.cardImage = screen->CreateCompatible(region.dragWidth, region.dragHeight);
  const auto draw = TableServices().drawCardPicture;

  const int remaining = region.stack.count;
  const int remainingSteps = (remaining + region.cardsPerStep - 1) / region.cardsPerStep;
  const int ux = UnderOrigin(region.x, region.dx, remainingSteps, n);
  const int uy = UnderOrigin(region.y, region.dy, remainingSteps, n);
  RasterSurface& under = *region.underImage;
  FillTableBackground(table, under, {0, 0, region.dragWidth, region.dragHeight}, ux, uy);
  DrawRegion(under, region, ux, uy);  // the cards left behind, or the empty mark

  RasterSurface& cards = *region.cardImage;
  cards.FillSolid({0, 0, region.dragWidth, region.dragHeight}, region.colour);
  for (int i = 0; i < n && i < region.dragStack.count; ++i)
    draw(cards, CardImageOffset(i, n, region.dx), CardImageOffset(i, n, region.dy), CardWidth, CardHeight,
         region.PictureOf(region.dragStack.cards[i]));
}

void FreeDragImages(CardRegion& region) {
  region.underImage.reset();
  region.cardImage.reset();
}

void MoveDragImage(CardRegion& region, RasterSurface& screen, int nx, int ny) {
  if (!region.underImage || !region.cardImage) return;
  RasterSurface& under = *region.underImage;
  RasterSurface& cards = *region.cardImage;
  const int w = region.dragWidth, h = region.dragHeight;
  const int ox = region.dragX, oy = region.dragY;

  // The new image's area, without its two-pixel rounded corners.
  screen.ExcludeClip({nx + 2, ny, nx + w - 2, ny + h});
  screen.ExcludeClip({nx, ny + 2, nx + 1, ny + h - 2});
  screen.ExcludeClip({nx + 1, ny + 1, nx + 2, ny + h - 1});
  screen.ExcludeClip({nx + w - 2, ny + 1, nx + w - 1, ny + h - 1});
  screen.ExcludeClip({nx + w - 1, ny + 2, nx + w, ny + h - 2});
  screen.Copy(ox, oy, w, h, under, 0, 0);
  screen.ResetClip();

  const int iw = std::min(ox, nx) + w - std::max(ox, nx);
  const int ih = std::min(oy, ny) + h - std::max(oy, ny);
  if (iw > 0 && ih > 0) {
    // Keep the saved pixels that stay under the image; take the rest from the screen.
    const int sx = ox < nx ? w - iw : 0, dx = ox < nx ? 0 : w - iw;
    const int sy = oy < ny ? h - ih : 0, dy = oy < ny ? 0 : h - ih;
    under.Copy(dx, dy, iw, ih, under, sx, sy);
    under.ExcludeClip({dx, dy, dx + iw, dy + ih});
    SaveScreenUnder(under, screen, nx, ny);
    under.ResetClip();
  } else {
    SaveScreenUnder(under, screen, nx, ny);
  }

  screen.Copy(nx + 2, ny, w - 4, h, cards, 2, 0);
  screen.Copy(nx, ny + 2, 1, h - 4, cards, 0, 2);
  screen.Copy(nx + 1, ny + 1, 1, h - 2, cards, 1, 1);
  screen.Copy(nx + w - 2, ny + 1, 1, h - 2, cards, w - 2, 1);
  screen.Copy(nx + w - 1, ny + 2, 1, h - 4, cards, w - 1, 2);
  region.dragX = nx;
  region.dragY = ny;
}

void Fly(CardRegion& region, RasterSurface* screen, double sx, double sy, const CardRegion& target) {
  region.dragX = static_cast<int>(sx);
  region.dragY = static_cast<int>(sy);
  const int m = target.stack.count / target.cardsPerStep;
  int tx = target.x + m * target.dx, ty = target.y + m * target.dy;
  if (target.dx < 0) tx += (region.grabCount - 1) * target.dx;
  if (target.dy < 0) ty += (region.grabCount - 1) * target.dy;
  const auto moveTo = [&](int x, int y) {
    if (screen)
      MoveDragImage(region, *screen, x, y);
    else
      region.dragX = x, region.dragY = y;
  };
  const double ex = tx - sx, ey = ty - sy;
  if (std::fabs(ex) + std::fabs(ey) < 0.001) {
    moveTo(tx, ty);
    return;
  }
  const double distance = std::sqrt(ex * ex + ey * ey);
  const double vx = ex * 32 / distance, vy = ey * 32 / distance;
  double px = sx, py = sy;
  // Each step covers 32 pixels of a finite distance; the cap only guards against nonsense input.
  for (int guard = 0; guard < 100000; ++guard) {
    px += vx;
    py += vy;
    int ix = static_cast<int>(px), iy = static_cast<int>(py);
    const bool clampX = (vx < 0 && ix < tx) || (vx > 0 && ix > tx);
    const bool clampY = (vy < 0 && iy < ty) || (vy > 0 && iy > ty);
    if (clampX) ix = tx, px = tx;
    if (clampY) iy = ty, py = ty;
    moveTo(ix, iy);
    if ((clampX && clampY) || (ix == tx && iy == ty)) return;
    System().sleepMs(10);
  }
}

namespace {

// The lifted cards fly from where their image is drawn back onto their own pile.
void FlyHome(CardRegion& region, RasterSurface* screen) {
  Fly(region, screen, region.dragX, region.dragY, region);
  region.stack.Append(region.dragStack);
  region.Refresh();
}

}  // namespace

bool LiftCards(CardTable& table, CardRegion& region, int n, int px, int py) {
  region.grabCount = n;
  if (region.onMouseDown) region.onMouseDown(region, n);
  if (!region.CanDrag(region.grabCount)) return false;
  const int s = region.steps;
  region.grabOffsetX = px - region.dx * (s - n) - region.x;
  region.grabOffsetY = py - region.dy * (s - n) - region.y;
  if (region.dx < 0) region.grabOffsetX -= region.dx * (n - 1);
  if (region.dy < 0) region.grabOffsetY -= region.dy * (n - 1);
  region.dragStack = region.stack.TakeTop(n);
  BuildDragImages(table, region, n);
  region.dragX = px - region.grabOffsetX;
  region.dragY = py - region.grabOffsetY;
  region.Refresh();
  region.dragging = 1;
  return true;
}

bool StartDrag(CardTable& table, CardRegion& region, int px, int py) {
  if (!LiftCards(table, region, region.CardsFromPoint(px, py), px, py)) return false;
  System().captureMouse(table.window);
  return true;
}

void DragTo(CardTable& table, CardRegion& region, int px, int py) {
  const int nx = px - region.grabOffsetX, ny = py - region.grabOffsetY;
  if (auto screen = ScreenOf(table)) MoveDragImage(region, *screen, nx, ny);
  region.dragX = nx;
  region.dragY = ny;
}

void Drop(CardTable& table, CardRegion& region, int px, int py) {
  region.dragging = 0;
  // A release need not follow a move to its point: the image goes there first, or
  // the flight would restore the saved pixels away from where the image lies.
  DragTo(table, region, px, py);
  const int left = region.dragX, top = region.dragY;
  DropOnto(table, region, table.FindDropTarget(left, top, region.dragWidth, region.dragHeight), left, top);
}

void DropOnto(CardTable& table, CardRegion& region, CardRegion* target, int left, int top) {
  region.dragging = 0;
  auto screen = ScreenOf(table);
  if (target && target->CanDrop(&region.dragStack)) {
    Fly(region, screen.get(), left, top, *target);
    screen.reset();
    // The callbacks may open a message box (the end of a game): the mouse must be free by then.
    System().releaseMouse();
    CardStack joined = target->stack;
    joined.Append(region.dragStack);
    target->SetStack(joined);
    if (region.onCardsRemoved) region.onCardsRemoved(region, region.grabCount);
    if (target->onCardsAdded) target->onCardsAdded(*target, &target->stack);
    table.Repaint();
  } else {
    FlyHome(region, screen.get());
  }
  FreeDragImages(region);
  System().releaseMouse();
}

void ReturnDraggedCards(CardTable& table, CardRegion& region) {
  region.dragging = 0;
  FlyHome(region, ScreenOf(table).get());
  FreeDragImages(region);
  System().releaseMouse();
}
