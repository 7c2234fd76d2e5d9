#include "platform/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMaxThreads = 8;

// One call's tasks, on the caller's stack. Tasks are taken without the pool's
// lock; a helper holds the batch only while it counts as a user and runs every
// task it took before it lets go, so once the batch has left the queue and has
// no users, every task has run.
struct Batch {
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  std::atomic<int> next{0};  // the first task not yet taken
  int users = 0;             // helpers holding the batch; guarded by the pool's lock
};

void Drain(Batch& batch) {
  for (int i = batch.next++; i < batch.count; i = batch.next++) (*batch.task)(i);
}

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
    if (wanted > 0) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        while (helpers_.size() < wanted) helpers_.emplace_back([this] { Serve(); });
        queue_.push_back(&batch);
      }
      work_.notify_all();
    }
    Drain(batch);
    std::unique_lock<std::mutex> lock(mutex_);
    Forget(&batch);
    released_.wait(lock, [&] { return batch.users == 0; });
  }

 private:
  static unsigned Threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads); }

  // With the lock held.
  void Forget(Batch* batch) { queue_.erase(std::remove(queue_.begin(), queue_.end(), batch), queue_.end()); }

  void Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      Batch& batch = *queue_.front();
      ++batch.users;
      lock.unlock();
      Drain(batch);
      lock.lock();
      Forget(&batch);  // nothing is left to take
      if (--batch.users == 0) released_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_, released_;
  std::deque<Batch*> queue_;  // batches that may have tasks left to take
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
