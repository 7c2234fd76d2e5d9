/*
 * Moves cards between regions without a pointer drag and repeats double-clicks until the table
 * settles. MoveCards asks the rules, lets TransferCards do the work, then runs the callbacks once
 * both stacks are updated. AutoMove sees progress only through the table's moveCounter, which
 * TransferCards raises.
 */
#include "cards/card_moves.h"

#include "cards/card_drag.h"
#include "cards/table_hooks.h"
#include "cards/table_paint.h"
#include "platform/window_system.h"

namespace {
constexpr int kMaxSweeps = 14;
}

bool MoveCards(CardRegion& from, CardRegion& to, int n, bool animate) {
  if (!from.CanDrag(n) || !to.CanDrop(&from.stack)) return true;
  TransferCards(from, to, n, animate);
  if (from.onCardsRemoved) from.onCardsRemoved(from, n);
  if (to.onCardsAdded) to.onCardsAdded(to, &to.stack);
  from.table->Repaint();
  return true;
}

bool TransferCards(CardRegion& from, CardRegion& to, int n, bool animate) {
  CardTable& table = *from.table;
  TableServices().playCardSound();
  ++table.moveCounter;
  if (n < 0 || n > from.stack.count) return false;
  // Computed before Refresh recounts steps for the shortened pile: with 5 steps, dx 20 and n = 2
  // the flight starts at x + 60.
  const int startX = from.x + from.dx * (from.steps - n);
  const int startY = from.y + from.dy * (from.steps - n);
  from.dragStack = from.stack.TakeTop(n);
  // The flags must be set before BuildDragImages draws the cards, or they would fly with their old
  // side showing.
  to.ApplyFaceRuleOnTop(from.dragStack);
  if (animate) {
    from.grabCount = n;
    BuildDragImages(table, from, n);
  }
  from.Refresh();
  if (animate) {
    auto screen = System().windowSurface(table.window);
    Fly(from, screen.get(), startX, startY, to);
    FreeDragImages(from);
  }
  CardStack joined = to.stack;
  joined.Append(from.dragStack);
  to.SetStack(joined);
  RedrawRegion(table, to);
  return true;
}

void DoubleClick(CardRegion& region, int px, int py) {
  region.grabCount = region.CardsFromPoint(px, py);
  if (region.onDoubleClick) region.onDoubleClick(region, region.grabCount);
}

int AutoMove(CardTable& table) {
  int sweeps = 0;
  while (sweeps < kMaxSweeps) {
    ++sweeps;
    const int before = table.moveCounter;
    // The test sees i before the decrement, so the last index used is 1 and an empty table ends
    // the loop at once.
    for (size_t i = table.regions.size(); i-- > 1;) {
      CardRegion& region = *table.regions[i];
      if (region.autoMoveFilter && !region.autoMoveFilter(region)) continue;
      // The lower right corner lies on the top card of every fan, sideways ones included.
      DoubleClick(region, region.Left() + region.width - 1, region.Top() + region.height - 1);
    }
    if (table.moveCounter == before) break;
  }
  return sweeps;
}
