// What the game layer asks of the application shell (status bar, menu, sound,
// dialogs). The shell installs the real functions; tests install recorders.
// Members left null are no-ops.
#pragma once

struct ShellHooks {
  void (*updateStatusText)() = nullptr;            // refresh score and time in the status bar
  void (*setUndoEnabled)(bool enabled) = nullptr;  // enable or grey the Undo menu item
  void (*playCardSound)() = nullptr;               // the card sound, when sound is on
};

const ShellHooks& Shell();
void InstallShellHooks(const ShellHooks& hooks);
