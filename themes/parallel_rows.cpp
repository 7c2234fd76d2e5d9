#include "themes/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <memory>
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

void ProduceRowsConsumeInOrder(int rows, const std::function<void(int y)>& produce,
                               const std::function<void(int y)>& consume) {
  // The consumer mostly waits, so it gets no core of its own.
  const int producers = ThreadsAvailable() > 1 ? std::min(rows, static_cast<int>(ThreadsAvailable())) : 0;
  if (producers < 1) {
    for (int y = 0; y < rows; ++y) {
      produce(y);
      consume(y);
    }
    return;
  }
  std::unique_ptr<std::atomic<bool>[]> ready(new std::atomic<bool>[rows]);
  for (int y = 0; y < rows; ++y) ready[y].store(false, std::memory_order_relaxed);
  std::vector<std::thread> workers;
  workers.reserve(producers);
  for (int w = 0; w < producers; ++w)
    workers.emplace_back([&, w] {
      for (int y = w; y < rows; y += producers) {
        produce(y);
        ready[y].store(true, std::memory_order_release);
      }
    });
  for (int y = 0; y < rows; ++y) {
    while (!ready[y].load(std::memory_order_acquire)) std::this_thread::yield();
    consume(y);
  }
  for (std::thread& worker : workers) worker.join();
}
