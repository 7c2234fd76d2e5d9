/*
 * Turns presses, moves and releases into a drag of one region's cards. A press finds the region
 * and starts the drag, moves carry it on, and a release drops the cards or, if no drag began,
 * counts as a click. pressedRegion links these steps and is cleared at the end of each gesture.
 */
#include "cards/table_mouse.h"

#include "cards/card_drag.h"
#include "cards/card_moves.h"

namespace {
CardRegion* pressedRegion = nullptr;
}

CardRegion* PressedRegion() { return pressedRegion; }

bool DragInProgress() { return pressedRegion && pressedRegion->dragging; }

void CancelDrag(CardTable& table) {
  if (DragInProgress()) ReturnDraggedCards(table, *pressedRegion);
  pressedRegion = nullptr;
}

CardRegion* HitRegion(const CardTable& table, int px, int py) {
  // The index is tested before it is decremented, so the unsigned count stops after region 0.
  for (size_t i = table.regions.size(); i-- > 0;)
    if (table.regions[i]->HitTest(px, py)) return table.regions[i].get();
  return nullptr;
}

void OnTableLeftButtonDown(CardTable& table, int px, int py) {
  CancelDrag(table);  // a press without a release before it: those cards go home first
  pressedRegion = HitRegion(table, px, py);
  // A refused drag forgets the region, which sends the release down the click path.
  if (pressedRegion && !StartDrag(table, *pressedRegion, px, py)) pressedRegion = nullptr;
}

void OnTableMouseMove(CardTable& table, int px, int py) {
  if (pressedRegion) DragTo(table, *pressedRegion, px, py);
}

void OnTableLeftButtonUp(CardTable& table, int px, int py) {
  if (pressedRegion) {
    Drop(table, *pressedRegion, px, py);
  } else if (CardRegion* region = HitRegion(table, px, py)) {
    region->grabCount = region->CardsFromPoint(px, py);
    if (region->onMouseUp) region->onMouseUp(*region, region->grabCount);
  }
  pressedRegion = nullptr;
}

void OnTableLeftDoubleClick(CardTable& table, int px, int py) {
  if (CardRegion* region = HitRegion(table, px, py)) DoubleClick(*region, px, py);
  pressedRegion = nullptr;
}
