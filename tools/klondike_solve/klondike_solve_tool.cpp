// Solves deals by number: klondike_solve [--draw 1|3] [--vegas] [--moves]
// [--seconds S] FIRST [LAST]. One line per deal with the answer, the number of
// actions of the winning line and the time; --moves prints the line as well.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/solver/klondike_solver.h"

namespace {

const char* VerdictName(SolveVerdict verdict) {
  switch (verdict) {
    case SolveVerdict::kWon: return "won";
    case SolveVerdict::kLost: return "lost";
    // Leaves the switch for the shared return, so a value outside the enumerators also reads as
    // unknown.
    case SolveVerdict::kUnknown: break;
  }
  return "unknown";
}

void PrintLine(const SolveResult& result) {
  for (const SolverAction& a : result.actions) {
    switch (a.kind) {
      case SolverActionKind::kStockClick: std::printf("  stock\n"); break;
      case SolverActionKind::kTurnCard: std::printf("  turn %d\n", a.from); break;
      case SolverActionKind::kMoveCards: std::printf("  %d -> %d (%d)\n", a.from, a.to, a.count); break;
    }
  }
}

// The whole text must be digits that fit the limit: "12x" stops before its end, an empty text
// converts nothing, and an overflow yields the largest value, which exceeds the limit main passes.
// The leading minus is refused separately because strtoull would accept it and wrap the result.
bool ParseNumber(const char* text, unsigned long long limit, unsigned long long& value) {
  char* end = nullptr;
  value = std::strtoull(text, &end, 10);
  return end != text && *end == '\0' && value <= limit && text[0] != '-';
}

int Usage() {
  std::fprintf(stderr, "usage: klondike_solve [--draw 1|3] [--vegas] [--moves] [--seconds S] FIRST [LAST]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  SolverRules rules;
  bool printMoves = false;
  SolveBudget budget;
  // The largest 64-bit value, so that in practice the node count does not end a search.
  budget.maxNodes = ~uint64_t{0};
  unsigned long long numbers[2] = {};
  int numberCount = 0;
  for (int i = 1; i < argc; ++i) {
    // As the last argument, --draw has no value and falls through to the number test, which
    // refuses it and ends in the usage text.
    if (!std::strcmp(argv[i], "--draw") && i + 1 < argc) {
      ++i;
      if (std::strcmp(argv[i], "1") && std::strcmp(argv[i], "3")) return Usage();
      rules.drawThree = argv[i][0] == '3';
    } else if (!std::strcmp(argv[i], "--vegas")) {
      rules.vegas = true;
    } else if (!std::strcmp(argv[i], "--moves")) {
      printMoves = true;
    } else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) {
      budget.maxSeconds = std::atof(argv[++i]);
      // Text that is no number becomes 0 in atof and is refused; the negated comparison refuses
      // NaN as well.
      if (!(budget.maxSeconds > 0)) return Usage();
    } else if (numberCount < 2 && ParseNumber(argv[i], 0xFFFFFFFFull, numbers[numberCount])) {
      ++numberCount;
    } else {
      return Usage();
    }
  }
  if (numberCount == 0) return Usage();
  if (numberCount == 1) numbers[1] = numbers[0];
  if (numbers[1] < numbers[0]) return Usage();

  SolverWorkspacePtr workspace = MakeSolverWorkspace();
  int counts[3] = {};
  // The counter is wider than the 32-bit deal number so that a range ending at 4294967295 can
  // finish; a uint32_t would wrap to 0 and loop forever.
  for (unsigned long long n = numbers[0]; n <= numbers[1]; ++n) {
    const auto began = std::chrono::steady_clock::now();
    const SolveResult result = SolvePosition(*workspace, DealPosition(static_cast<uint32_t>(n), rules), budget);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // The verdict is used as an index, so its values must run 0, 1, 2 as won, lost, unknown to
    // match the summary below.
    ++counts[static_cast<int>(result.verdict)];
    std::printf("deal %llu: %s, %zu actions, %llu positions, %.2f ms\n", n, VerdictName(result.verdict),
                result.actions.size(), static_cast<unsigned long long>(result.nodes), ms);
    if (printMoves) PrintLine(result);
  }
  if (numbers[1] > numbers[0]) std::printf("won %d, lost %d, unknown %d\n", counts[0], counts[1], counts[2]);
  return 0;
}
