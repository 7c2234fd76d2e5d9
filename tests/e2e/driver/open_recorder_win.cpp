// Stands in for the browser, the picture viewer, the editor and the mail program
// in the menu test's own Wine prefix: whatever the game asks the shell to open
// lands here, and is written down instead of being opened. Each start appends its
// command line, in UTF-8, as one line of "opened.txt" beside this program.
#include <windows.h>

#include <string>

int main() {
  wchar_t own[MAX_PATH] = L"";
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  std::wstring log(own);
  log = log.substr(0, log.find_last_of(L'\\') + 1) + L"opened.txt";
  const wchar_t* line = GetCommandLineW();
  const int size = WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, line, -1, text.data(), size, nullptr, nullptr);
  text += "\n";
  // Appends are whole lines: a second opener waits for the first to close the file.
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
      CloseHandle(file);
      return 0;
    }
    Sleep(50);
  }
  return 1;
}
