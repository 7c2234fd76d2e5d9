// A fresh folder under the system's temporary folder, removed with its files.
#pragma once

#include <windows.h>

#include <string>

// Ties a folder on disk to the life of an object: the constructor makes it, the destructor deletes
// its files and then the folder. Copying is barred because two owners would remove the same
// folder.
struct TempFolder {
  std::wstring path;  // without a trailing backslash
  TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The system's path already ends with a backslash. The counter tells apart folders made within
    // the same tick.
    path = std::wstring(temp) + L"quen_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
           std::to_wstring(GetTickCount()) + L"_" + std::to_wstring(counter++);
    CreateDirectoryW(path.c_str(), nullptr);
  }
  ~TempFolder() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do DeleteFileW((path + L"\\" + found.cFileName).c_str());
      while (FindNextFileW(search, &found));
      // The search must be closed before the folder is removed, since its open handle would hold
      // the folder.
      FindClose(search);
    }
    RemoveDirectoryW(path.c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::u16string File(const wchar_t* name) const {
    const std::wstring full = path + L"\\" + name;
    return std::u16string(full.begin(), full.end());
  }

 private:
  static inline int counter = 0;
};
