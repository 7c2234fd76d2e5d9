/*
 * Lets the user pick a translator's file, reads it into text, applies it as the overlay and shows
 * the completeness report. ReadTranslationFile looks at the first two bytes to choose between
 * UTF-16 and the ANSI code page, then feeds the file chunk by chunk to the reader from the start.
 * The ANSI helpers here are the Win32 side of AnsiCodePage.
 */
#include <windows.h>
// after windows.h
#include <commdlg.h>

#include <cstdint>
#include <string>

#include "i18n/language_hooks.h"
#include "i18n/localization_win.h"
#include "i18n/translation_files_win.h"
#include "i18n/translation_import.h"
#include "i18n/win32_file_win.h"
#include "platform/win32/wide_text_win.h"

namespace {

constexpr size_t kChunkBytes = 1024;

bool IsAnsiLeadByte(uint8_t byte) { return IsDBCSLeadByte(byte) != 0; }

void AppendAnsi(std::span<const uint8_t> bytes, std::u16string& text) {
  if (bytes.empty()) return;
  const char* from = reinterpret_cast<const char*>(bytes.data());
  const int count = static_cast<int>(bytes.size());
  // The first call only measures. As the byte count is passed explicitly, the result includes no
  // terminator and text can grow by exactly that many characters.
  const int wide = MultiByteToWideChar(CP_ACP, 0, from, count, nullptr, 0);
  if (wide <= 0) return;
  const size_t at = text.size();
  text.resize(at + wide);
  MultiByteToWideChar(CP_ACP, 0, from, count, reinterpret_cast<wchar_t*>(text.data() + at), wide);
}

}  // namespace

std::u16string ReadTranslationFile(const wchar_t* path) {
  ScopedFile file = OpenFileForReading(path);
  if (!file) return {};
  uint8_t chunk[kChunkBytes];
  TranslationTextReader reader;
  reader.utf16 = IsUtf16File(std::span<const uint8_t>(chunk, ReadFileChunk(file, chunk, 2)));
  reader.codePage = {IsAnsiLeadByte, AppendAnsi};
  // Goes back over the two bytes just examined; otherwise an ANSI file would lose its beginning.
  LARGE_INTEGER start = {};
  if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) return {};
  for (size_t got; (got = ReadFileChunk(file, chunk, kChunkBytes)) > 0;)
    AppendTranslationChunk(reader, std::span<const uint8_t>(chunk, got));
  return FinishTranslationText(reader);
}

void LoadTranslationFile() {
  // The dialog reads this buffer as the initial file name, so it must start out empty.
  wchar_t fileName[MAX_PATH] = {};
  wchar_t fileTitle[MAX_PATH] = {};
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFile = fileName;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrFileTitle = fileTitle;
  dialog.nMaxFileTitle = MAX_PATH;
  // Cancelling leaves the overlay as it was.
  if (!WhileModal([&] { return GetOpenFileNameW(&dialog); })) return;
  const std::u16string report = ApplyTranslationText(ReadTranslationFile(fileName));
  WhileModal([&] { return MessageBoxW(GetActiveWindow(), Wide(report), L"Translate", MB_OK); });
}
