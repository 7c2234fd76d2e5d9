#include <windows.h>

#include "installer/install_dialog_win.h"
#include "installer/installer_args.h"
#include "installer/installer_system_win.h"
#include "installer/installer_win.h"
#include "settings/path_text.h"
#include "settings/settings_store_win.h"

namespace {

// A 32-bit program on 64-bit Windows would otherwise see the 32-bit system
// folders under the 64-bit names while it installs.
void SwitchOffFileRedirection() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return;
  using IsWow64Fn = BOOL(WINAPI*)(HANDLE, PBOOL);
  using DisableFn = BOOL(WINAPI*)(PVOID*);
  auto isWow64 = reinterpret_cast<IsWow64Fn>(reinterpret_cast<void*>(GetProcAddress(kernel, "IsWow64Process")));
  auto disable =
      reinterpret_cast<DisableFn>(reinterpret_cast<void*>(GetProcAddress(kernel, "Wow64DisableWow64FsRedirection")));
  BOOL wow64 = FALSE;
  if (!isWow64 || !disable || !isWow64(GetCurrentProcess(), &wow64) || !wow64) return;
  PVOID previous = nullptr;
  disable(&previous);  // for the rest of this short-lived process
}

}  // namespace

bool InstallerModeRequested(const std::u16string& commandLine) {
  const InstallerModes modes = ParseInstallerModes(FileNameOf(RunningExePath()), commandLine);
  return modes.portable || modes.install || modes.uninstall;
}

bool RunInstallerModes(const std::u16string& commandLine) {
  const InstallerModes modes = ParseInstallerModes(FileNameOf(RunningExePath()), commandLine);
  if (!modes.portable && !modes.install && !modes.uninstall) return false;
  InstallWin32ProfileFunctions();  // the record and the new settings file are INI files
  if (modes.portable) {
    ShowInstallDialog({true, modes.silent, modes.forAll});
  } else if (modes.install) {
    SwitchOffFileRedirection();
    ShowInstallDialog({false, modes.silent, modes.forAll});
  } else {
    RunUninstallMode(modes);
  }
  return true;
}
