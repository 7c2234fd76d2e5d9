#include "platform/parallel_work.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxThreads = 8;

// One call's tasks. Its fields are guarded by the pool's lock; it lives on the
// caller's stack, so a helper touches it only under the lock, and the caller
// returns only once every task it handed out is done.
struct Batch {
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  int next = 0;  // the first task not yet taken
  int done = 0;
};

class HelperPool {
 public:
  ~HelperPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
  }

  void Run(int count, const std::function<void(int)>& task) {
    Batch batch;
    batch.task = &task;
    batch.count = count;
    const unsigned wanted = std::min(static_cast<unsigned>(count), Threads()) - 1;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      while (helpers_.size() < wanted) helpers_.emplace_back([this] { Serve(); });
      if (wanted > 0) queue_.push_back(&batch);
    }
    if (wanted > 0) work_.notify_all();
    std::unique_lock<std::mutex> lock(mutex_);
    for (int i; (i = Take(batch)) >= 0;) RunTask(batch, i, lock);
    finished_.wait(lock, [&] { return batch.done == batch.count; });
  }

 private:
  static unsigned Threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads); }

  // The next task of batch, or -1; with the lock held. A batch with nothing
  // left to take leaves the queue.
  int Take(Batch& batch) {
    if (batch.next >= batch.count) return -1;
    const int i = batch.next++;
    if (batch.next == batch.count) queue_.erase(std::remove(queue_.begin(), queue_.end(), &batch), queue_.end());
    return i;
  }

  void RunTask(Batch& batch, int i, std::unique_lock<std::mutex>& lock) {
    const std::function<void(int)>& task = *batch.task;
    lock.unlock();
    task(i);
    lock.lock();
    if (++batch.done == batch.count) finished_.notify_all();
  }

  void Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      Batch& batch = *queue_.front();
      const int i = Take(batch);
      if (i >= 0) RunTask(batch, i, lock);
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, finished_;
  std::deque<Batch*> queue_;  // batches with tasks left to take
  std::vector<std::thread> helpers_;
  bool stopping_ = false;
};

HelperPool& Pool() {
  static HelperPool pool;
  return pool;
}

}  // namespace

void RunInParallel(int count, const std::function<void(int index)>& task) {
  if (count <= 0) return;
  if (count == 1) {
    task(0);
    return;
  }
  Pool().Run(count, task);
}
