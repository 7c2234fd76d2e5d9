// Plays a solver's actions on the headless table through its mouse gestures.
#pragma once

#include <vector>

#include "game/solver/klondike_solver.h"

// False at the first action the table refuses (a drag that does not land).
bool ReplayOnTable(const std::vector<SolverAction>& actions);
