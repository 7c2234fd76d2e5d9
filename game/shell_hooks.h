// What the game layer asks of the application shell (status bar, menu, clock
// timer, dialogs; the card sound is the table's, cards/table_hooks.h). The shell
// installs the real functions; tests install recorders. Members left null are
// no-ops (a question then answers no).
#pragma once

#include <cstdint>

struct ShellHooks {
  void (*updateStatusText)() = nullptr;            // refresh score and time in the status bar
  void (*setUndoEnabled)(bool enabled) = nullptr;  // enable or grey the Undo menu item
  // Timer 1000 of the main window, period 1000 ms; its messages go to ClockTick.
  bool (*startClockTimer)() = nullptr;  // true when the timer runs
  void (*stopClockTimer)() = nullptr;
  // A won game's result (board mode 0 Standard, 1 Vegas, 2 Vegas with keep score):
  // name entry when it earns a place; true when a result was recorded.
  bool (*offerLeaderboardEntry)(int boardMode, uint32_t seconds, int32_t score) = nullptr;
  // "Play again?" after a win, Yes/No, as the program's own modal question; true for Yes.
  bool (*askPlayAgain)() = nullptr;
};

const ShellHooks& Shell();
void InstallShellHooks(const ShellHooks& hooks);
