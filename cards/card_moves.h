// Programmatic card moves (double-clicks, automatic moves, undo) and the
// automatic-move sweep.
#pragma once

#include "cards/card_table.h"

// Asks the source's drag rule and the target's drop rule (which sees the source's
// whole stack), then transfers, calls back and repaints. Returns true also when the
// rules refused and nothing moved.
bool MoveCards(CardRegion& from, CardRegion& to, int n, bool animate = true);
// Moves the top n cards without rules or callbacks; plays the card sound and counts
// the move even when the arguments are impossible (then it returns false).
bool TransferCards(CardRegion& from, CardRegion& to, int n, bool animate = true);
// Runs a region's double-click callback for the card under (px, py).
void DoubleClick(CardRegion& region, int px, int py);
// Double-clicks every region but the first, last to first, until a sweep moves nothing
// (at most 14 sweeps). Returns the number of sweeps made.
int AutoMove(CardTable& table);
