#include "platform/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunInParallel(int count, const std::function<void(int index)>& task) {
  if (count <= 0) return;
  const int threads = std::min(count, static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));
  std::atomic<int> next{0};
  const auto drain = [&] {
    for (int i = next++; i < count; i = next++) task(i);
  };
  std::vector<std::thread> workers;
  workers.reserve(threads - 1);
  for (int t = 1; t < threads; ++t) workers.emplace_back(drain);
  drain();
  for (std::thread& worker : workers) worker.join();
}
