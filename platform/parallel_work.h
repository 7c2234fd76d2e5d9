// Runs independent tasks on a few worker threads and waits for all of them.
#pragma once

#include <functional>

// Calls task(i) once for every i in 0 .. count - 1, spread over up to eight
// threads (the calling one included) that take the next task as they finish
// one; returns when every task has run. The helpers are kept from call to
// call, since starting a thread costs a millisecond or more on some systems.
// A task may itself call RunInParallel.
void RunInParallel(int count, const std::function<void(int index)>& task);
