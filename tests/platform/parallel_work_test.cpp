#include "platform/parallel_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(RunInParallel, RunsEveryTaskOnceAndReturnsAfterTheLast) {
  for (int count : {0, 1, 2, 7, 8, 9, 100}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    RunInParallel(count, [&](int i) {
      std::this_thread::yield();
      ++runs[static_cast<size_t>(i)];
    });
    for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << count << ": task " << i;
  }
}

TEST(RunInParallel, TasksMayRunTheirOwnTasksAndCallersMayOverlap) {
  // Nested calls from inside tasks, and two threads calling at once, all finish
  // with every task run once.
  std::atomic<int> inner{0};
  const auto nested = [&] { RunInParallel(6, [&](int) { RunInParallel(5, [&](int) { ++inner; }); }); };
  std::thread other(nested);
  nested();
  other.join();
  EXPECT_EQ(inner.load(), 2 * 6 * 5);
}

}  // namespace
