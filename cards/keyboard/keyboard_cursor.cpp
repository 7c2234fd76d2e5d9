#include "cards/keyboard/keyboard_cursor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "cards/card_drag.h"
#include "cards/card_moves.h"
#include "cards/card_size.h"
#include "platform/window_system.h"

namespace {

KeyboardCursor cursor;
KeyboardHooks hooks;

constexpr uint32_t kFrameDark = 0x00000000;   // COLORREF black
constexpr uint32_t kFrameLight = 0x0000D2FF;  // COLORREF of RGB(255, 210, 0): a yellow no theme uses

// Piles whose drag rule can lift more than one card let the cursor climb their face-up cards.
bool IsFan(const CardRegion& region) {
  return (region.dragRule == kDragAny || region.dragRule == kDragAsk) && region.cardsPerStep == 1;
}

int Column(const CardRegion& region) { return region.x + CardWidth / 2; }

// Where card i of the stack lies (fans grow right and down here).
void CardCorner(const CardRegion& region, int i, int* cx, int* cy) {
  const int step = std::max(0, std::min(i / region.cardsPerStep, region.steps - 1));
  *cx = region.x + region.dx * step;
  *cy = region.y + region.dy * step;
}

CardRegion* CursorRegion(const CardTable& table) {
  if (table.regions.empty()) return nullptr;
  cursor.pile = std::clamp(cursor.pile, 0, static_cast<int>(table.regions.size()) - 1);
  return table.regions[cursor.pile].get();
}

void Moved() {
  if (hooks.cursorMoved) hooks.cursorMoved(cursor.pile);
}

// Piles whose tops lie less than half a card apart form one row.
bool SameRow(const CardRegion& a, const CardRegion& b) { return std::abs(a.y - b.y) < CardHeight / 2; }

// The nearest pile in the row of piles above (rowStep -1) or below (+1), or -1.
int PileInNextRow(const CardTable& table, const CardRegion& from, int rowStep) {
  const CardRegion* row = nullptr;  // a pile of the nearest row that way
  for (auto& region : table.regions) {
    const int gap = (region->y - from.y) * rowStep;
    if (!SameRow(*region, from) && gap > 0 && (!row || gap < (row->y - from.y) * rowStep)) row = region.get();
  }
  int best = -1, bestDistance = INT_MAX;
  for (size_t i = 0; row && i < table.regions.size(); ++i) {
    const CardRegion& region = *table.regions[i];
    const int distance = std::abs(Column(region) - Column(from));
    if (SameRow(region, *row) && distance < bestDistance) best = static_cast<int>(i), bestDistance = distance;
  }
  return best;
}

// The nearest pile of the same row to the left (-1) or right (+1), or -1.
int PileBeside(const CardTable& table, const CardRegion& from, int side) {
  int best = -1, bestDistance = INT_MAX;
  for (size_t i = 0; i < table.regions.size(); ++i) {
    const CardRegion& region = *table.regions[i];
    const int distance = (Column(region) - Column(from)) * side;
    if (SameRow(region, from) && distance > 0 && distance < bestDistance)
      best = static_cast<int>(i), bestDistance = distance;
  }
  return best;
}

// Where picked-up cards hover over the cursor's pile: its next place, a little aside.
void HoverOver(CardTable& table, const CardRegion& target) {
  CardRegion& region = *cursor.lifted;
  const int m = target.stack.count / target.cardsPerStep;
  const int nx = target.x + m * target.dx + CardWidth / 6, ny = target.y + m * target.dy + CardHeight / 8;
  if (auto screen = System().windowSurface(table.window))
    MoveDragImage(region, *screen, nx, ny);
  else
    region.dragX = nx, region.dragY = ny;
}

bool Move(CardTable& table, CursorKey key) {
  CardRegion* region = CursorRegion(table);
  if (!region) return false;
  const int count = region->stack.count;
  const int card = CursorCard(*region, cursor.card);
  const bool climbs = !cursor.lifted && IsFan(*region) && card >= 0;
  int pile = -1;
  switch (key) {
    case CursorKey::kLeft: pile = PileBeside(table, *region, -1); break;
    case CursorKey::kRight: pile = PileBeside(table, *region, +1); break;
    case CursorKey::kUp:
      if (climbs && card > 0 && region->stack.cards[card - 1].faceUp) {
        cursor.card = card - 1;
        Moved();
        return true;
      }
      pile = PileInNextRow(table, *region, -1);
      break;
    case CursorKey::kDown:
      if (climbs && card < count - 1) {
        cursor.card = card + 1;
        Moved();
        return true;
      }
      pile = PileInNextRow(table, *region, +1);
      break;
    case CursorKey::kNextPile: pile = (cursor.pile + 1) % static_cast<int>(table.regions.size()); break;
    case CursorKey::kPreviousPile:
      pile = (cursor.pile + static_cast<int>(table.regions.size()) - 1) % static_cast<int>(table.regions.size());
      break;
    default: return false;
  }
  if (pile < 0) return true;  // at the edge: the cursor stays
  cursor.pile = pile;
  cursor.card = -1;
  if (cursor.lifted) HoverOver(table, *table.regions[pile]);
  Moved();
  return true;
}

// A point on the cursor's card, as a mouse press there would have it.
void CursorPoint(const CardRegion& region, int card, int* px, int* py) {
  if (card < 0) {
    *px = region.x + CardWidth / 2, *py = region.y + CardHeight / 2;
    return;
  }
  int cx, cy;
  CardCorner(region, card, &cx, &cy);
  const bool top = card == region.stack.count - 1;
  const int w = top || region.dx <= 0 ? CardWidth : region.dx;
  const int h = top || region.dy <= 0 ? CardHeight : region.dy;
  *px = cx + w / 2, *py = cy + h / 2;
}

// Space or Enter without picked-up cards: what a click does, except that cards
// which may be lifted stay up until the next press.
void PickUp(CardTable& table, CardRegion& region) {
  const int card = CursorCard(region, cursor.card);
  int px, py;
  CursorPoint(region, card, &px, &py);
  const int n = card < 0 ? 0 : region.stack.count - card;
  const bool topFaceDown = n > 0 && !region.stack.cards[region.stack.count - 1].faceUp;
  if (!LiftCards(table, region, n, px, py)) {
    if (region.onMouseUp) region.onMouseUp(region, n);
    return;
  }
  cursor.lifted = &region;
  // A face-down top card is turned by the press; the player sees it before moving it.
  if (topFaceDown) PutBackKeyboardLift(table);
}

void DropOn(CardTable& table, CardRegion& target) {
  CardRegion& region = *cursor.lifted;
  cursor.lifted = nullptr;
  DropOnto(table, region, &target, region.dragX, region.dragY);
  cursor.card = -1;
}

}  // namespace

void InstallKeyboardHooks(const KeyboardHooks& installed) { hooks = installed; }

KeyboardCursor& TheKeyboardCursor() { return cursor; }

void ResetKeyboardCursor() {
  cursor = KeyboardCursor();
  hooks = KeyboardHooks();
}

bool KeyboardLiftInProgress() { return cursor.lifted != nullptr; }

int CursorCard(const CardRegion& region, int card) {
  const int count = region.stack.count;
  if (count == 0) return -1;
  if (!IsFan(region) || card < 0 || card >= count) return count - 1;
  int firstFaceUp = count - 1;
  while (firstFaceUp > 0 && region.stack.cards[firstFaceUp - 1].faceUp) --firstFaceUp;
  return std::max(card, firstFaceUp);
}

PixelRect CursorCardsRect(const CardRegion& region, int card) {
  const int shown = CursorCard(region, card);
  int cx = region.x, cy = region.y;
  if (shown >= 0) CardCorner(region, shown, &cx, &cy);
  const int right = std::max(cx + CardWidth, region.Left() + region.width);
  const int bottom = std::max(cy + CardHeight, region.Top() + region.height);
  return {cx, cy, right, bottom};
}

// Thick enough to see at any card size, yet clear of the neighbouring column (piles stand 10 pixels apart).
int FocusFrameWidth() { return std::clamp(CardWidth / 16, 4, 7); }

void DrawKeyboardCursor(const CardTable& table, RasterSurface& surface) {
  if (!cursor.shown || cursor.lifted || table.regions.empty()) return;
  const CardRegion& region = *table.regions[std::clamp(cursor.pile, 0, static_cast<int>(table.regions.size()) - 1)];
  const PixelRect cards = CursorCardsRect(region, cursor.card);
  const int t = FocusFrameWidth();
  // A light band between two dark lines, a pixel clear of the cards: it shows on any surface.
  for (int layer = 0; layer < t; ++layer) {
    const int out = t + 1 - layer;
    const PixelRect r = {cards.left - out, cards.top - out, cards.right + out, cards.bottom + out};
    const uint32_t colour = layer == 0 || layer == t - 1 ? kFrameDark : kFrameLight;
    surface.FillSolid({r.left, r.top, r.right, r.top + 1}, colour);
    surface.FillSolid({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    surface.FillSolid({r.left, r.top, r.left + 1, r.bottom}, colour);
    surface.FillSolid({r.right - 1, r.top, r.right, r.bottom}, colour);
  }
}

void PutBackKeyboardLift(CardTable& table) {
  if (!cursor.lifted) return;
  CardRegion& region = *cursor.lifted;
  cursor.lifted = nullptr;
  ReturnDraggedCards(table, region);
}

void HideKeyboardCursor(CardTable& table) {
  const bool wasShown = cursor.shown;
  PutBackKeyboardLift(table);
  cursor.shown = false;
  if (wasShown) table.Repaint();
}

bool OnTableKey(CardTable& table, CursorKey key) {
  CardRegion* region = CursorRegion(table);
  if (!region) return false;
  if (key == CursorKey::kPutBack) {
    if (!cursor.lifted) return false;  // Esc keeps its other meaning
    PutBackKeyboardLift(table);
    table.Repaint();
    return true;
  }
  if (!cursor.shown) {
    // The first key only shows where the cursor stands.
    cursor.shown = true;
    Moved();
    table.Repaint();
    return true;
  }
  switch (key) {
    case CursorKey::kPickOrDrop:
      if (cursor.lifted)
        DropOn(table, *region);
      else
        PickUp(table, *region);
      break;
    case CursorKey::kToFoundation:
      if (!cursor.lifted) {
        int px, py;
        CursorPoint(*region, CursorCard(*region, cursor.card), &px, &py);
        DoubleClick(*region, px, py);
      }
      break;
    default:
      Move(table, key);
      if (cursor.lifted) return true;  // the hovering image moved; a repaint would wipe it
      break;
  }
  if (!cursor.lifted) table.Repaint();
  return true;
}
