/*
 * Forwards open requests to one installed function, which starts as a no-op and is never null, so
 * ShellOpen calls it unchecked.
 */
#include "platform/shell_open.h"

#include "platform/hook_slot.h"

namespace {

void OpenNothing(const std::u16string&, const std::u16string&) {}

ShellOpener installed = {OpenNothing};

}  // namespace

void ShellOpen(const std::u16string& target, const std::u16string& parameters) { installed.open(target, parameters); }

ShellOpener InstallShellOpener(const ShellOpener& opener) {
  // Copied before the slot changes, so the caller can reinstall it.
  const ShellOpener previous = installed;
  KeepOr(installed.open, opener.open, OpenNothing);
  return previous;
}
