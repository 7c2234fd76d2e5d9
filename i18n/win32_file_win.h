// Files through the Win32 API with the handle closed on scope exit.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// Null when the file could not be opened.
using ScopedFile = std::unique_ptr<void, HandleCloser>;

inline ScopedFile OpenFileForReading(const wchar_t* path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  return ScopedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Creates or truncates path, shared for reading.
inline ScopedFile CreateFileForWriting(const wchar_t* path) {
  HANDLE file =
      CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  return ScopedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Reads up to size bytes; the count read, 0 at the end or on error.
inline size_t ReadFileChunk(const ScopedFile& file, uint8_t* into, size_t size) {
  DWORD got = 0;
  if (!ReadFile(file.get(), into, static_cast<DWORD>(size), &got, nullptr)) return 0;
  return got;
}
