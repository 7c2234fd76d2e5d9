#include "game/shell_hooks.h"

namespace {

void NoStatusText() {}
void NoUndoEnabled(bool) {}
bool NoClockTimer() { return false; }
void NoStopClockTimer() {}
bool NoLeaderboard(int, uint32_t, int32_t) { return false; }
bool NoQuestion() { return false; }

constexpr ShellHooks kInert = {NoStatusText, NoUndoEnabled, NoClockTimer, NoStopClockTimer, NoLeaderboard, NoQuestion};

ShellHooks current = kInert;

template <typename F>
void Take(F& slot, F given, F fallback) {
  slot = given ? given : fallback;
}

}  // namespace

const ShellHooks& Shell() { return current; }

void InstallShellHooks(const ShellHooks& hooks) {
  Take(current.updateStatusText, hooks.updateStatusText, kInert.updateStatusText);
  Take(current.setUndoEnabled, hooks.setUndoEnabled, kInert.setUndoEnabled);
  Take(current.startClockTimer, hooks.startClockTimer, kInert.startClockTimer);
  Take(current.stopClockTimer, hooks.stopClockTimer, kInert.stopClockTimer);
  Take(current.offerLeaderboardEntry, hooks.offerLeaderboardEntry, kInert.offerLeaderboardEntry);
  Take(current.askPlayAgain, hooks.askPlayAgain, kInert.askPlayAgain);
}
