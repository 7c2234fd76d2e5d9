#include "game/deals/deal_numbers.h"

#include "cards/shared_random.h"
#include "game/klondike_game.h"

uint32_t CurrentDealNumber() { return game.dealNumber; }

void DealNumber(uint32_t number) {
  // Nothing draws from the generator between the start of a deal and its shuffle.
  SeedRandom(number);
  NewDealFromGenerator();
}

void RestartDeal() { DealNumber(game.dealNumber); }

bool KeptDealNumber(uint32_t* number) {
  *number = game.dealNumber;
  return true;
}

void RestoreKeptDealNumber(uint32_t number) { game.dealNumber = number; }
