/*
 * Cuts the rows into at most eight nearly equal bands, one if the processor count is unknown.
 */
#include "themes/parallel_rows.h"

#include <algorithm>
#include <cstdint>
#include <thread>

#include "platform/parallel_work.h"

void ForRowBands(int rows, const std::function<void(int first, int last)>& work) {
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const int bands = std::max(1, std::min(rows, threads));
  RunInParallel(bands, [&](int b) {
    // Ten rows in four bands give 0-2, 2-5, 5-7 and 7-10, ends excluded.
    work(static_cast<int>(static_cast<int64_t>(rows) * b / bands),
         static_cast<int>(static_cast<int64_t>(rows) * (b + 1) / bands));
  });
}
