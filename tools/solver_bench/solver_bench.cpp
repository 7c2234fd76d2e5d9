// The solver over 1,000 consecutive deal numbers, Standard scoring, draw three
// and draw one, one core, one second per deal: the shares won, lost and
// unknown, the median and 99th-percentile time per deal and the peak memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "game/solver/klondike_solver.h"

namespace {

constexpr uint32_t kFirstDeal = 1;
constexpr int kDeals = 1000;

void Measure(SolverWorkspace& workspace, bool drawThree) {
  SolveBudget budget;
  budget.maxNodes = ~uint64_t{0};
  budget.maxSeconds = 1.0;
  int counts[3] = {};
  std::vector<double> ms;
  for (int i = 0; i < kDeals; ++i) {
    const auto began = std::chrono::steady_clock::now();
    const SolveResult result = SolvePosition(workspace, DealPosition(kFirstDeal + i, {.drawThree = drawThree}), budget);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    ++counts[static_cast<int>(result.verdict)];
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "solver, Standard draw %d, deals %u-%u: won %.1f %%, lost %.1f %%, unknown %.1f %%, "
      "median %.2f ms, 99th percentile %.1f ms\n",
      drawThree ? 3 : 1, kFirstDeal, kFirstDeal + kDeals - 1, counts[0] * 100.0 / kDeals, counts[1] * 100.0 / kDeals,
      counts[2] * 100.0 / kDeals, ms[kDeals / 2], ms[kDeals * 99 / 100]);
}

}  // namespace

int main() {
  SolverWorkspacePtr workspace = MakeSolverWorkspace();
  Measure(*workspace, true);
  Measure(*workspace, false);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("solver, peak memory %ld MiB (anchor: thoughtful draw three, unlimited passes, 81.945 %% won)\n",
              usage.ru_maxrss / 1024);
  return 0;
}
