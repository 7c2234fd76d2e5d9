// A translator's file shown over the archive: its text, read chunk by chunk as
// UTF-16 or in the ANSI code page, becomes the overlay, and a report says how
// much of English it covers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "i18n/language_archive.h"

// The system's ANSI code page, from the Win32 layer (tests bring their own).
struct AnsiCodePage {
  bool (*isLeadByte)(uint8_t byte);  // first byte of a two-byte character
  void (*append)(std::span<const uint8_t> bytes, std::u16string& text);
};

// Collects a file's text. A character cut by a chunk border waits for the
// next chunk instead of being converted in halves.
struct TranslationTextReader {
  bool utf16 = false;
  AnsiCodePage codePage{};
  std::vector<uint8_t> held;
  std::u16string text;
};

// A file is UTF-16 when its first two bytes are FF FE.
bool IsUtf16File(std::span<const uint8_t> firstBytes);
void AppendTranslationChunk(TranslationTextReader& reader, std::span<const uint8_t> chunk);
std::u16string FinishTranslationText(TranslationTextReader& reader);

// Keeps text for the life of the program, parses it into the overlay (which
// keeps entries above 255 of earlier files) and switches the overlay on.
// Returns the completeness report against the archive's English.
std::u16string ApplyTranslationText(std::u16string text);

// "<percent> %" over identifiers 0 .. 255, then the missing ones: nine as
// "id=English text" lines, then "........" and the rest as "id," on one line.
std::u16string CompletenessReport(const TextMap& english, const TextMap& translation);
