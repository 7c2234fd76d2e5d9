// TEST DOUBLE, built only while the table framework has no programmatic moves of
// its own: MoveCards, TransferCards and AutoMove without animation, in the order
// of calls the real ones make, so that games can be played headless.
#include "cards/card_moves.h"
#include "game/shell_hooks.h"

namespace {

int standInMoveCounter = 0;

}  // namespace

bool MoveCards(CardRegion& from, CardRegion& to, int n) {
  if (!from.CanDrag(n) || !to.CanDrop(&from.stack)) return false;
  TransferCards(from, to, n);
  if (from.onCardsRemoved) from.onCardsRemoved(from, n);
  if (to.onCardsAdded) to.onCardsAdded(to, &to.stack);
  from.table->Repaint();
  return true;
}

void TransferCards(CardRegion& from, CardRegion& to, int n) {
  Shell().playCardSound();
  ++standInMoveCounter;
  if (n < 0 || n > from.stack.count) return;
  const CardStack moving = from.stack.TakeTop(n);
  from.Refresh();
  CardStack joined = to.stack;
  joined.Append(moving);
  to.SetStack(joined);
}

int AutoMove(CardTable& table) {
  int sweeps = 0;
  while (sweeps < 14) {
    ++sweeps;
    const int before = standInMoveCounter;
    for (size_t i = table.regions.size(); i-- > 1;) {
      CardRegion& region = *table.regions[i];
      if (region.autoMoveFilter && !region.autoMoveFilter(region)) continue;
      region.grabCount = region.CardsFromPoint(region.x, region.y + region.height - 1);
      if (region.onDoubleClick) region.onDoubleClick(region, region.grabCount);
    }
    if (standInMoveCounter == before) break;
  }
  return sweeps;
}
