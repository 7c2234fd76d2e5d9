#include "game/deals/winnable_supply.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/solver/klondike_solver.h"

namespace {

constexpr int kPrepared = 4;
constexpr int kWorkerTableBits = 20;
constexpr double kQuickTrySeconds = 0.03;
constexpr SolveBudget kWorkerBudget{.maxNodes = 3'000'000, .maxSeconds = 1.0};

bool SameRules(SolverRules a, SolverRules b) { return a.drawThree == b.drawThree && a.vegas == b.vegas; }

// Everything the two threads share, under `lock`.
struct Supply {
  std::mutex lock;
  std::condition_variable wake;
  std::thread worker;
  std::atomic<bool> stop{false};
  SolverRules rules{};  // the rules the numbers are prepared for
  uint32_t numbers[kPrepared] = {};
  int count = 0;
  uint32_t candidate = 0;  // the candidate generator's state
};

Supply supply;

// A different rule of the same kind as the shared generator's: the candidates
// need not repeat the deals that New Game would bring.
uint32_t NextCandidate(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state;
}

bool Winnable(SolverWorkspace& workspace, uint32_t number, SolverRules rules, const SolveBudget& budget) {
  return SolvePosition(workspace, DealPosition(number, rules), budget).verdict == SolveVerdict::kWon;
}

void Work() {
  SolverWorkspacePtr workspace = MakeSolverWorkspace(kWorkerTableBits);
  SolveBudget budget = kWorkerBudget;
  budget.cancel = &supply.stop;
  std::unique_lock<std::mutex> guard(supply.lock);
  while (!supply.stop) {
    if (supply.count >= kPrepared) {
      supply.wake.wait(guard);
      continue;
    }
    const SolverRules rules = supply.rules;
    const uint32_t number = NextCandidate(supply.candidate);
    guard.unlock();
    const bool won = Winnable(*workspace, number, rules, budget);
    guard.lock();
    // Rules changed meanwhile: the answer is for a game no longer played.
    if (won && SameRules(rules, supply.rules) && supply.count < kPrepared) supply.numbers[supply.count++] = number;
  }
}

}  // namespace

void StartWinnableSupply(uint32_t seed) {
  std::lock_guard<std::mutex> guard(supply.lock);
  if (supply.worker.joinable()) return;
  supply.stop = false;
  supply.candidate = seed;
  supply.count = 0;
  supply.worker = std::thread(Work);
}

void StopWinnableSupply() {
  {
    std::lock_guard<std::mutex> guard(supply.lock);
    if (!supply.worker.joinable()) return;
    supply.stop = true;
  }
  supply.wake.notify_all();
  supply.worker.join();
  supply.count = 0;
}

bool TakeWinnableDeal(SolverRules rules, double budgetSeconds, uint32_t* number) {
  uint32_t candidate;
  {
    std::lock_guard<std::mutex> guard(supply.lock);
    if (!SameRules(rules, supply.rules)) {
      supply.rules = rules;
      supply.count = 0;
    }
    if (supply.count > 0) {
      *number = supply.numbers[0];
      for (int i = 1; i < supply.count; ++i) supply.numbers[i - 1] = supply.numbers[i];
      --supply.count;
      supply.wake.notify_all();
      return true;
    }
    supply.wake.notify_all();
    candidate = NextCandidate(supply.candidate);
  }
  // Nothing prepared yet (the first deal, or new rules): solve here, briefly.
  static SolverWorkspacePtr workspace;
  if (!workspace) workspace = MakeSolverWorkspace(kWorkerTableBits);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
  for (uint32_t state = candidate;;) {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    const uint32_t tried = NextCandidate(state);
    // Most winnable deals are proven in a few milliseconds: many short tries beat one long one.
    const double tryFor = left < kQuickTrySeconds ? left : kQuickTrySeconds;
    if (Winnable(*workspace, tried, rules, {.maxNodes = kWorkerBudget.maxNodes, .maxSeconds = tryFor})) {
      *number = tried;
      return true;
    }
  }
}

int PreparedWinnableDeals(SolverRules rules) {
  std::lock_guard<std::mutex> guard(supply.lock);
  return SameRules(rules, supply.rules) ? supply.count : 0;
}
