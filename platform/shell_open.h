// Handing a file, a folder or a web address to the system's shell ("open" with
// its associated program). One seam for every caller, so tests record what
// would be opened instead of starting a browser or a viewer.
#pragma once

#include <string>

struct ShellOpener {
  // `target` is what the shell opens; `parameters` (may be empty) go to the
  // program it starts, already quoted by the caller where they hold blanks.
  void (*open)(const std::u16string& target, const std::u16string& parameters);
};

// Opens through the installed opener; without one nothing happens.
void ShellOpen(const std::u16string& target, const std::u16string& parameters = {});
// Replaces the opener; a null member becomes a no-op. Returns the previous one.
ShellOpener InstallShellOpener(const ShellOpener& opener);
