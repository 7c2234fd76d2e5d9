// Splits the rows of a picture among a few worker threads and waits for all
// of them; for pure per-row work whose result does not depend on the split.
#pragma once

#include <functional>

// Calls work(first, last) for consecutive row ranges covering 0 .. rows - 1.
void ForRowBands(int rows, const std::function<void(int first, int last)>& work);
