// The end-to-end installer test's hands and eyes inside Wine:
//   wait  TITLE SECONDS              a visible top-level window whose caption holds TITLE
//   click TITLE SECONDS ID...        clicks those controls of it (a last "press ID" posts instead)
//   texts TITLE SECONDS ID...        prints the caption and those controls' texts
//   set   TITLE SECONDS ID TEXT      sets a control's text
//   pick  TITLE SECONDS ID INDEX     selects a list entry as a user's choice would
//   iconic TITLE SECONDS             succeeds once the window is minimised
//   command TITLE SECONDS NUMBER     posts a menu command to the window
//   link  PATH                       prints a shortcut's target, arguments and working folder
//   record FILE ARGS...              appends the arguments as one line (a stand-in browser)
#include <windows.h>

#include <objbase.h>
#include <shobjidl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK Match(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (IsWindowVisible(window) && std::wcsstr(caption, search->title)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND WaitForWindow(const wchar_t* title, int seconds) {
  const DWORD deadline = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
  do {
    Search search = {title, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    Sleep(100);
  } while (static_cast<LONG>(deadline - GetTickCount()) > 0);
  return nullptr;
}

void PrintUtf8(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), length, nullptr, nullptr);
  std::printf("%s\n", bytes.c_str());
}

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

int PrintLink(const wchar_t* path) {
  CoInitialize(nullptr);
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return 2;
  IPersistFile* file = nullptr;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file));
  if (!file || FAILED(file->Load(path, STGM_READ))) return 3;
  wchar_t target[MAX_PATH] = {}, arguments[1024] = {}, folder[MAX_PATH] = {};
  link->GetPath(target, MAX_PATH, nullptr, 0);
  link->GetArguments(arguments, 1024);
  link->GetWorkingDirectory(folder, MAX_PATH);
  PrintUtf8(std::wstring(target) + L"|" + arguments + L"|" + folder);
  file->Release();
  link->Release();
  return 0;
}

int Record(int count, wchar_t** args) {
  std::wstring line;
  for (int i = 3; i < count; ++i) line += (i > 3 ? L" " : L"") + std::wstring(args[i]);
  line += L"\r\n";
  HANDLE file = CreateFileW(args[2], FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 2;
  const int length = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, bytes.data(), length, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size() - 1), &written, nullptr);
  CloseHandle(file);
  return 0;
}

}  // namespace

int wmain(int count, wchar_t** args) {
  if (count < 3) return 64;
  const std::wstring verb = args[1];
  if (verb == L"link") return PrintLink(args[2]);
  if (verb == L"record") return Record(count, args);
  if (count < 4) return 64;
  HWND window = WaitForWindow(args[2], _wtoi(args[3]));
  if (!window) {
    std::printf("no window\n");
    return 1;
  }
  if (verb == L"wait") return 0;
  if (verb == L"iconic") {
    const DWORD deadline = GetTickCount() + static_cast<DWORD>(_wtoi(args[3])) * 1000;
    while (!IsIconic(window) && static_cast<LONG>(deadline - GetTickCount()) > 0) Sleep(100);
    return IsIconic(window) ? 0 : 1;
  }
  if (verb == L"command") {
    if (count < 5) return 64;
    return PostMessageW(window, WM_COMMAND, MAKEWPARAM(_wtoi(args[4]), 0), 0) ? 0 : 1;
  }
  if (verb == L"pick") {
    if (count < 6) return 64;
    HWND list = GetDlgItem(window, _wtoi(args[4]));
    if (!list || SendMessageW(list, CB_SETCURSEL, _wtoi(args[5]), 0) == CB_ERR) return 1;
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(_wtoi(args[4]), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    return 0;
  }
  if (verb == L"set") {
    if (count < 6) return 64;
    return SetDlgItemTextW(window, _wtoi(args[4]), args[5]) ? 0 : 1;
  }
  if (verb == L"texts") PrintUtf8(TextOf(window));
  for (int i = 4; i < count; ++i) {
    const bool post = std::wstring(args[i]) == L"press" && i + 1 < count;
    if (post) ++i;
    HWND control = GetDlgItem(window, _wtoi(args[i]));
    if (!control) {
      std::printf("no control %ls\n", args[i]);
      return 1;
    }
    if (verb == L"texts")
      PrintUtf8(std::wstring(args[i]) + L"=" + TextOf(control));
    else if (post)
      PostMessageW(control, BM_CLICK, 0, 0);
    else
      SendMessageW(control, BM_CLICK, 0, 0);
  }
  return 0;
}
