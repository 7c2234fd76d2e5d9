#include "game/shell_hooks.h"

namespace {

void NoStatusText() {}
void NoUndoEnabled(bool) {}

ShellHooks current = {NoStatusText, NoUndoEnabled};

}  // namespace

const ShellHooks& Shell() { return current; }

void InstallShellHooks(const ShellHooks& hooks) {
  current.updateStatusText = hooks.updateStatusText ? hooks.updateStatusText : NoStatusText;
  current.setUndoEnabled = hooks.setUndoEnabled ? hooks.setUndoEnabled : NoUndoEnabled;
}
