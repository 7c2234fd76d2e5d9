#include "themes/parallel_rows.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxThreads = 8;

unsigned ThreadsAvailable() { return std::max(1u, std::min(kMaxThreads, std::thread::hardware_concurrency())); }

}  // namespace

void ForRowBands(int rows, const std::function<void(int first, int last)>& work) {
  const int bands = std::max(1, std::min(rows, static_cast<int>(ThreadsAvailable())));
  std::vector<std::thread> workers;
  workers.reserve(bands - 1);
  const int first = rows / bands + (rows % bands ? 1 : 0);  // the calling thread's own band
  for (int b = 1; b < bands; ++b) {
    const int begin = first + (rows - first) * (b - 1) / (bands - 1);
    const int end = first + (rows - first) * b / (bands - 1);
    workers.emplace_back([&work, begin, end] { work(begin, end); });
  }
  work(0, first);
  for (std::thread& worker : workers) worker.join();
}
