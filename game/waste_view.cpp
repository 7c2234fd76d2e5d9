/*
 * Rebuilds the waste pile's stack from fullWaste, which these functions only read, in one of two
 * views.
 */
#include "game/waste_view.h"

#include "game/klondike_game.h"
#include "game/options.h"

void ShowWholeWaste() {
  game.waste->SetOffsets(0, 0);
  game.waste->SetStack(game.fullWaste);
}

void ShowWasteGroup(int shown) {
  game.waste->SetOffsets(kWasteFanDx, kWasteFanDy);
  game.waste->SetStack(game.fullWaste.CopyTop(shown));
}

void RestoreWasteView(int shown) {
  if (shown <= 1)
    ShowWholeWaste();
  else
    ShowWasteGroup(shown);
  game.wasteShown = shown;
}

void CollapseSingleCardWaste() {
  // Only the view changes here; wasteShown keeps its value for the next undo record.
  if (OptionSet(kOptionDrawThree) && game.waste->stack.count == 1) ShowWholeWaste();
}
