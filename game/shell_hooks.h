// What the game layer asks of the application shell (status bar, menu, sound,
// dialogs). The shell installs the real functions; tests install recorders.
// Members left null are no-ops.
#pragma once

struct ShellHooks {
  void (*updateStatusText)();         // refresh score and time in the status bar
  void (*setUndoEnabled)(bool enabled);  // enable or grey the Undo menu item
};

const ShellHooks& Shell();
void InstallShellHooks(const ShellHooks& hooks);
