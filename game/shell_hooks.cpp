#include "game/shell_hooks.h"

#include "platform/hook_slot.h"

namespace {

void NoStatusText() {}
void NoUndoEnabled(bool) {}
bool NoClockTimer() { return false; }
void NoStopClockTimer() {}
bool NoLeaderboard(int, uint32_t, int32_t) { return false; }
bool NoQuestion() { return false; }

constexpr ShellHooks kInert = {.updateStatusText = NoStatusText,
                               .setUndoEnabled = NoUndoEnabled,
                               .startClockTimer = NoClockTimer,
                               .stopClockTimer = NoStopClockTimer,
                               .offerLeaderboardEntry = NoLeaderboard,
                               .askPlayAgain = NoQuestion};

// Set from a constant, so the hooks work even before anything is installed.
ShellHooks current = kInert;

}  // namespace

// Returns a reference to the shared table, not a copy.
const ShellHooks& Shell() { return current; }

void InstallShellHooks(const ShellHooks& hooks) {
  KeepOr(current.updateStatusText, hooks.updateStatusText, kInert.updateStatusText);
  KeepOr(current.setUndoEnabled, hooks.setUndoEnabled, kInert.setUndoEnabled);
  KeepOr(current.startClockTimer, hooks.startClockTimer, kInert.startClockTimer);
  KeepOr(current.stopClockTimer, hooks.stopClockTimer, kInert.stopClockTimer);
  KeepOr(current.offerLeaderboardEntry, hooks.offerLeaderboardEntry, kInert.offerLeaderboardEntry);
  KeepOr(current.askPlayAgain, hooks.askPlayAgain, kInert.askPlayAgain);
}
