// Deal numbers the solver has proven winnable, prepared on a worker thread
// while the current deal is played, so that a new deal never waits for them.
#pragma once

#include <cstdint>

#include "game/solver/solver_position.h"

// Starts the worker (once); candidates come from a generator of its own seeded
// with `seed`, so the shared generator is never touched off the UI thread.
void StartWinnableSupply(uint32_t seed);
// Stops and joins the worker; prepared numbers are dropped.
void StopWinnableSupply();
// A proven number for these rules: a prepared one at once, else one solved here
// within `budgetSeconds`. False when none was proven in time.
bool TakeWinnableDeal(SolverRules rules, double budgetSeconds, uint32_t* number);
// How many numbers are ready for these rules (tests).
int PreparedWinnableDeals(SolverRules rules);
