/*
 * Loads the text archive out of the running program's own file, either in one go or with the
 * reading and decoding done ahead on a worker thread. The worker fills an archive of its own;
 * joining it hands over both that archive and the loaded flag, and only then does the calling
 * thread move the result into TheArchive() or show the error box.
 */
#include <windows.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "i18n/archive_loader.h"
#include "i18n/language_hooks.h"
#include "i18n/localization_win.h"
#include "i18n/win32_file_win.h"

namespace {

bool ReadOwnExecutable(std::vector<uint8_t>& bytes) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so it must not be opened.
  if (length == 0 || length >= MAX_PATH) return false;
  ScopedFile file = OpenFileForReading(path);
  LARGE_INTEGER size = {};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return false;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t got = 0;
  while (got < bytes.size()) {
    const size_t chunk = ReadFileChunk(file, bytes.data() + got, bytes.size() - got);
    // No progress before the announced size is a failure; going on would loop forever.
    if (chunk == 0) return false;
    got += chunk;
  }
  return true;
}

}  // namespace

namespace {

// The archive read ahead on a worker thread: only plain memory is touched there.
struct ArchiveAhead {
  std::thread reader;
  LanguageArchive archive;
  bool loaded = false;
  // Destroying a thread that is still joinable ends the process, so an unfinished reader is waited
  // for.
  ~ArchiveAhead() {
    if (reader.joinable()) reader.join();
  }
};

ArchiveAhead& Ahead() {
  static ArchiveAhead ahead;
  return ahead;
}

bool ReadArchive(LanguageArchive& archive) {
  std::vector<uint8_t> image;
  return ReadOwnExecutable(image) && LoadArchiveFromFile(image, archive);
}

bool UseArchive(bool loaded, LanguageArchive& archive) {
  // Moving keeps the buffer's storage in place, so the text pointers into it stay valid; a copy
  // would leave them aimed at the old buffer.
  TheArchive() = loaded ? std::move(archive) : LanguageArchive();
  if (!loaded) {
    WhileModal([] { return MessageBoxW(nullptr, L"Error! Loading language file string archive", L"Error!", MB_OK); });
    PostQuitMessage(0);
  }
  return loaded;
}

}  // namespace

bool LoadLanguageArchive() {
  LanguageArchive archive;
  return UseArchive(ReadArchive(archive), archive);
}

void BeginLoadingLanguageArchive() {
  ArchiveAhead& ahead = Ahead();
  if (ahead.reader.joinable()) return;
  ahead.reader = std::thread([&ahead] { ahead.loaded = ReadArchive(ahead.archive); });
}

bool FinishLoadingLanguageArchive() {
  ArchiveAhead& ahead = Ahead();
  if (!ahead.reader.joinable()) return LoadLanguageArchive();
  ahead.reader.join();
  return UseArchive(ahead.loaded, ahead.archive);
}
