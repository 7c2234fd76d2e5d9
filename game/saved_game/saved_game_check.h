// Whether a kept game read back can be played on: the rules it was dealt under are
// the current ones and its piles form a position that play can reach in outline.
#pragma once

#include <cstdint>

#include "game/saved_game/saved_game.h"

// 52 distinct cards; stock face down, at most 24 cards with the turned ones;
// foundations Ace upwards in one suit; tableau piles a face-down base no deeper
// than at the deal under a face-up run; pass limit, waste group, waste view and undo record
// consistent with the piles and with `options`.
bool CheckSavedGame(const SavedGame& saved, int32_t options);
