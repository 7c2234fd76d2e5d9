/*
 * Copies the table into a SavedGame and lays one back out. CaptureGame only reads the shared game
 * and undoRecord, while ApplySavedGame overwrites both and then has the shell and the table show
 * the result. Neither tests card order or counts, so a game read from text belongs through
 * CheckSavedGame first.
 */
#include "game/saved_game/saved_game.h"

#include "cards/card_table.h"
#include "game/options.h"
#include "game/shell_hooks.h"
#include "game/waste_view.h"

namespace {

// The face-down cards of a tableau pile as its face rule shows them.
int FaceDownCount(const CardStack& pile) {
  // Stops at the first face-up card: two face-down cards under three face-up ones give 2, an empty
  // pile gives 0.
  int count = 0;
  while (count < pile.count && !pile.cards[count].faceUp) ++count;
  return count;
}

}  // namespace

SavedGame CaptureGame() {
  // awaitingCount, hasDealNumber and dealNumber keep their defaults here; a caller that needs them
  // sets them afterwards.
  SavedGame saved;
  saved.ruleOptions = m_options & kGameRuleOptions;
  if (game.stock) saved.stock = game.stock->stack;
  // The turned cards keep the face flags they had on the stock; they always show face up.
  saved.fullWaste = game.fullWaste;
  for (int i = 0; i < saved.fullWaste.count; ++i) saved.fullWaste.cards[i].faceUp = 1;
  for (int i = 0; i < kFoundations; ++i)
    if (game.foundations[i]) saved.foundations[i] = game.foundations[i]->stack;
  for (int i = 0; i < kTableauPiles; ++i)
    if (game.tableau[i]) saved.tableau[i] = game.tableau[i]->stack;
  saved.wasteShown = game.wasteShown;
  if (game.waste) {
    saved.wasteViewCards = game.waste->stack.count;
    saved.wasteFanned = game.waste->dx != 0 ? 1 : 0;
  }
  saved.score = game.score;
  saved.elapsedSeconds = game.elapsedSeconds;
  saved.passCount = game.passCount;
  saved.passLimit = game.passLimit;
  saved.lastDealMode = game.lastDealMode;
  saved.gameUnderWay = game.gameUnderWay ? 1 : 0;
  saved.undo = undoRecord;
  return saved;
}

void ApplySavedGame(const SavedGame& saved) {
  // Without a stock pile the call changes nothing, score and undo record included.
  if (!game.stock) return;
  game.stock->SetStack(saved.stock);
  for (int i = 0; i < kFoundations; ++i) game.foundations[i]->SetStack(saved.foundations[i]);
  for (int i = 0; i < kTableauPiles; ++i) {
    game.tableau[i]->SetFaceMode(2, FaceDownCount(saved.tableau[i]));
    game.tableau[i]->SetStack(saved.tableau[i]);
  }
  game.fullWaste = saved.fullWaste;
  // Not RestoreWasteView: a refused recycle leaves the whole waste fanned out.
  game.waste->SetOffsets(saved.wasteFanned ? kWasteFanDx : 0, saved.wasteFanned ? kWasteFanDy : 0);
  // With ten turned cards and a view of 3, the pile gets the top three while fullWaste keeps all
  // ten.
  game.waste->SetStack(saved.fullWaste.CopyTop(saved.wasteViewCards));
  game.wasteShown = saved.wasteShown;
  game.score = saved.score;
  game.elapsedSeconds = saved.elapsedSeconds;
  game.passCount = saved.passCount;
  game.passLimit = saved.passLimit;
  game.lastDealMode = saved.lastDealMode;
  game.gameUnderWay = saved.gameUnderWay;
  game.clockRunning = 0;
  game.moveSource = 0;
  game.singleCardWaived = 0;
  undoRecord = saved.undo;
  // Comes after the score, time and undo record are in place, so the shell shows the restored
  // game.
  Shell().setUndoEnabled(UndoHeld());
  Shell().updateStatusText();
  TheTable().Repaint();
}
