// The game on the table as a solver position.
#pragma once

#include "game/solver/solver_position.h"

// The piles, the waste and stock in turning order, the foundations and the
// recycles the current deal has left.
SolverPosition PositionOnTable();
