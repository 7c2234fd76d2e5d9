/*
 * Runs AutoMove under a remembered deal serial, so that SameDealAsSweep turns false if the serial
 * changes during the sweep.
 */
#include "game/automatic_move.h"

#include "cards/card_moves.h"
#include "cards/card_table.h"
#include "game/klondike_game.h"

namespace {

bool sweeping = false;
uint32_t sweepDeal = 0;

}  // namespace

int AutoMoveToFoundations() {
  sweeping = true;
  sweepDeal = DealSerial();
  const int sweeps = AutoMove(TheTable());
  sweeping = false;
  return sweeps;
}

bool SameDealAsSweep(CardRegion&) { return !sweeping || DealSerial() == sweepDeal; }
