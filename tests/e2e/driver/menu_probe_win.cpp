// Looks into a running Quenlore from outside for the menu end-to-end test and
// answers in JSON, one line per request read from standard input:
//   find             waits for the main window with its table (of a new start
//                    too); hooks the game
//   menu             the menu bar and every item (through the hook library,
//                    since menus can only be read inside their own process)
//   windows          the game's visible top-level windows with their controls
//   state            the main window: caption, status bar, table, still there
//   clear-clipboard  empties the clipboard
//   clipboard        whether it holds a bitmap, and its size
//   post N           posts command N to the main window (for numbers no item carries)
//   quit
// It only looks and posts; every action a user takes comes from real input.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/e2e/driver/probe_json_win.h"

namespace {

HWND game = nullptr, table = nullptr;
DWORD gameProcess = 0, gameThread = 0;
HHOOK hook = nullptr;
constexpr char kHookProcedure[] = "ProbeCallWindowHook@12";  // a stdcall name as mingw exports it
std::wstring hookLibrary;

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Rect(const RECT& r) {
  return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "]";
}

std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/") + 1); }

std::wstring OwnPath() {
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// A text another process holds: WM_GETTEXT is carried across processes.
std::wstring TextOf(HWND window) {
  wchar_t text[1024] = L"";
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 20000, &ignored);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

bool Settle() {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(game, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored) != 0;
}

// A later start of the game is found afresh: the earlier window and its hook are gone.
std::string Find() {
  if (hook) UnhookWindowsHookEx(hook);
  hook = nullptr;
  game = table = nullptr;
  for (int i = 0; i < 600 && !table; ++i) {
    game = FindWindowW(L"Quenlore", nullptr);
    table = game ? FindWindowExW(game, nullptr, L"CardWnd32", nullptr) : nullptr;
    if (!table || !IsWindowVisible(game)) {
      table = nullptr;
      Sleep(100);
    }
  }
  if (!table) return "{\"found\":false}";
  gameThread = GetWindowThreadProcessId(game, &gameProcess);
  HMODULE library = LoadLibraryW(hookLibrary.c_str());
  auto procedure =
      library ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, kHookProcedure))) : nullptr;
  if (procedure) hook = SetWindowsHookExW(WH_CALLWNDPROC, procedure, library, gameThread);
  return "{\"found\":true,\"pid\":" + std::to_string(gameProcess) + ",\"hooked\":" + Bool(hook != nullptr) +
         ",\"settled\":" + Bool(Settle()) + "}";
}

std::string Menu() {
  const std::wstring dump = hookLibrary + L".menu.txt";
  DeleteFileW(dump.c_str());
  static const UINT request = RegisterWindowMessageW(L"QuenloreMenuProbe");
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutW(game, request, 0, 0, SMTO_NORMAL, 30000, &ignored)) return "{\"error\":\"no answer\"}";
  FILE* file = _wfopen(dump.c_str(), L"rb");
  if (!file) return "{\"error\":\"no menu written\"}";
  std::string text, line;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
  std::fclose(file);
  std::string items;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    line = text.substr(start, end - start);
    if (line == "end") return "{\"items\":[" + items + "]}";
    items += (items.empty() ? "" : ",") + line;
  }
  return "{\"error\":\"half a menu\"}";
}

BOOL CALLBACK CollectChild(HWND control, LPARAM out) {
  auto& text = *reinterpret_cast<std::string*>(out);
  RECT rect = {};
  GetWindowRect(control, &rect);
  const std::wstring kind = ClassOf(control);
  int check = -1;
  if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
    DWORD_PTR state = 0;
    SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_NORMAL, 20000, &state);
    check = static_cast<int>(state);
  }
  if (text.back() != '[') text += ",";
  text += "{\"id\":" + std::to_string(GetDlgCtrlID(control)) + ",\"class\":" + JsonString(kind) +
          ",\"text\":" + JsonString(TextOf(control)) + ",\"check\":" + std::to_string(check) +
          ",\"enabled\":" + Bool(IsWindowEnabled(control)) + ",\"visible\":" + Bool(IsWindowVisible(control)) +
          ",\"rect\":" + Rect(rect) + "}";
  return TRUE;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM out) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != gameProcess || !IsWindowVisible(window)) return TRUE;
  auto& text = *reinterpret_cast<std::string*>(out);
  RECT rect = {};
  GetWindowRect(window, &rect);
  if (text.back() != '[') text += ",";
  text += "{\"hwnd\":" + std::to_string(reinterpret_cast<uintptr_t>(window)) +
          ",\"class\":" + JsonString(ClassOf(window)) + ",\"caption\":" + JsonString(TextOf(window)) +
          ",\"rect\":" + Rect(rect) + ",\"controls\":[";
  EnumChildWindows(window, CollectChild, out);
  text += "]}";
  return TRUE;
}

std::string Windows() {
  std::string text = "{\"windows\":[";
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&text));
  return text + "]}";
}

std::string State() {
  if (!IsWindow(game)) return "{\"alive\":false}";
  HWND bar = FindWindowExW(game, nullptr, L"msctls_statusbar32", nullptr);
  RECT client = {}, tableRect = {}, barRect = {};
  GetClientRect(game, &client);
  MapWindowPoints(game, nullptr, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(table, &tableRect);
  if (bar) GetWindowRect(bar, &barRect);
  return "{\"alive\":true,\"caption\":" + JsonString(TextOf(game)) + ",\"client\":" + Rect(client) +
         ",\"table\":" + Rect(tableRect) + ",\"tableVisible\":" + Bool(IsWindowVisible(table)) +
         ",\"status\":" + JsonString(bar ? TextOf(bar) : L"") +
         ",\"statusVisible\":" + Bool(bar && IsWindowVisible(bar)) + ",\"statusRect\":" + Rect(barRect) + "}";
}

std::string ClearClipboard() {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(nullptr)) {
      const bool emptied = EmptyClipboard() != 0;
      CloseClipboard();
      return "{\"cleared\":" + Bool(emptied) + "}";
    }
    Sleep(100);
  }
  return "{\"cleared\":false}";
}

std::string Clipboard() {
  if (!IsClipboardFormatAvailable(CF_BITMAP) || !OpenClipboard(nullptr)) return "{\"bitmap\":false}";
  BITMAP info = {};
  HANDLE data = GetClipboardData(CF_BITMAP);
  const bool sized = data && GetObjectW(data, sizeof info, &info) != 0;
  CloseClipboard();
  return "{\"bitmap\":" + Bool(data != nullptr) + ",\"width\":" + std::to_string(sized ? info.bmWidth : 0) +
         ",\"height\":" + std::to_string(sized ? info.bmHeight : 0) + "}";
}

std::string Answer(const std::string& request) {
  if (request == "find") return Find();
  if (!game) return "{\"error\":\"no game yet\"}";
  if (request == "menu") return Menu();
  if (request == "windows") return Windows();
  if (request == "state") return State();
  if (request == "clear-clipboard") return ClearClipboard();
  if (request == "clipboard") return Clipboard();
  if (request.rfind("post ", 0) == 0) {
    const int command = std::atoi(request.c_str() + 5);
    return "{\"posted\":" + Bool(PostMessageW(game, WM_COMMAND, MAKEWPARAM(command, 0), 0)) + "}";
  }
  return "{\"error\":\"unknown request\"}";
}

}  // namespace

int main() {
  hookLibrary = Folder(OwnPath()) + L"menu_probe_hook.dll";
  char line[256];
  while (std::fgets(line, sizeof line, stdin)) {
    std::string request(line);
    while (!request.empty() && (request.back() == '\n' || request.back() == '\r')) request.pop_back();
    if (request == "quit") break;
    std::printf("%s\n", Answer(request).c_str());
    std::fflush(stdout);
  }
  if (hook) UnhookWindowsHookEx(hook);
  return 0;
}
