#include "platform/win32/shell_open_win.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <shellapi.h>

#include <shellapi.h>

// After windows.h, whose types it needs.
#include <shellapi.h>

#include <shellapi.h>

// shellapi.h needs the declarations of windows.h before it.
#include <shellapi.h>

#include <shellapi.h>

#include "platform/shell_open.h"
#include "platform/win32/wide_text_win.h"

namespace {

void OpenWithShell(const std::u16string& target, const std::u16string& parameters) {
  ShellExecuteW(nullptr, L"open", Wide(target), parameters.empty() ? nullptr : Wide(parameters), nullptr,
                SW_SHOWNORMAL);
}

}  // namespace

void InstallSystemShellOpener() { InstallShellOpener({OpenWithShell}); }
