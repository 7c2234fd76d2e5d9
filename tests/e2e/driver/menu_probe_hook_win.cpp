// Loaded into the running game by the menu probe's window hook. Menus live in
// the process that made them, so only code inside the game can read them: on
// the probe's message this writes the main window's menu bar, every item with
// its position, command, state, caption and screen rectangle, as JSON lines to
// a file beside this library.
#include <windows.h>

#include <string>

#include "tests/e2e/driver/probe_json_win.h"

namespace {

HMODULE self = nullptr;

// Beside this library, where the probe reads it.
std::wstring DumpPath() {
  wchar_t module[MAX_PATH] = L"";
  const DWORD length = GetModuleFileNameW(self, module, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(module) + L".menu.txt";
}

std::wstring Caption(HMENU menu, int position) {
  wchar_t text[512] = L"";
  GetMenuStringW(menu, static_cast<UINT>(position), text, 512, MF_BYPOSITION);
  return text;
}

// The bar's rectangles are always known; a drop-down's only while it is open.
void DumpMenu(HMENU menu, HWND owner, bool bar, const std::string& path, std::string& out) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW item = {};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item)) continue;
    RECT rect = {};
    const bool shown = GetMenuItemRect(bar ? owner : nullptr, menu, static_cast<UINT>(i), &rect) != 0;
    const std::string position = path.empty() ? std::to_string(i) : path + "." + std::to_string(i);
    out += "{\"path\":\"" + position + "\"";
    out += ",\"id\":" + std::to_string(item.hSubMenu ? -1 : static_cast<int>(item.wID));
    out += ",\"separator\":" + std::string(item.fType & MFT_SEPARATOR ? "true" : "false");
    out += ",\"popup\":" + std::string(item.hSubMenu ? "true" : "false");
    out += ",\"grey\":" + std::string(item.fState & MFS_GRAYED ? "true" : "false");
    out += ",\"checked\":" + std::string(item.fState & MFS_CHECKED ? "true" : "false");
    out += ",\"hilite\":" + std::string(item.fState & MFS_HILITE ? "true" : "false");
    out += ",\"shown\":" + std::string(shown ? "true" : "false");
    out += ",\"rect\":[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "]";
    out += ",\"text\":" + JsonString(Caption(menu, i)) + "}\n";
    if (item.hSubMenu) DumpMenu(item.hSubMenu, owner, false, position, out);
  }
}

void WriteMenu(HWND window) {
  const std::wstring path = DumpPath();
  if (path.empty()) return;
  std::string out;
  if (HMENU bar = GetMenu(window)) DumpMenu(bar, window, true, "", out);
  out += "end\n";
  // Written whole under a temporary name, so the probe never reads half a dump.
  const std::wstring partial = path + L".part";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
  CloseHandle(file);
  MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK ProbeCallWindowHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT request = RegisterWindowMessageW(L"QuenloreMenuProbe");
  if (code == HC_ACTION) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (message->message == request) WriteMenu(message->hwnd);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}
