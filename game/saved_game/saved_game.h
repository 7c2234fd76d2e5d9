// A whole game as it lies on the table, to be kept when the program closes and
// brought back at the next start.
#pragma once

#include <cstdint>

#include "cards/card.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/undo.h"

// The option bits that decide the rules a game was dealt under.
constexpr int32_t kGameRuleOptions = kOptionDrawThree | kOptionTimedGame | kOptionStandard | kOptionVegas;

struct SavedGame {
  int32_t ruleOptions = 0;  // m_options & kGameRuleOptions when the game was kept
  CardStack stock;
  CardStack fullWaste;
  CardStack foundations[kFoundations];
  CardStack tableau[kTableauPiles];  // face flags as shown: the face-down cards lie lowest
  int32_t wasteShown = 0;
  // The waste pile's view: its top cards of fullWaste, fanned or stacked.
  int32_t wasteViewCards = 0;
  uint8_t wasteFanned = 0;
  int32_t score = 0;
  uint32_t elapsedSeconds = 0;
  int32_t passCount = 0;
  int32_t passLimit = 0;
  int32_t lastDealMode = 0;
  uint8_t gameUnderWay = 0;
  uint8_t awaitingCount = 0;  // the statistics have not counted this game yet
  UndoRecord undo;
  uint8_t hasDealNumber = 0;  // set where deals are numbered
  uint32_t dealNumber = 0;
};

// The game on the table and the undo record.
SavedGame CaptureGame();
// Lays the game out on the piles; the clock stays stopped until the next card action.
void ApplySavedGame(const SavedGame& saved);
