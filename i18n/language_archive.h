// The multilingual text archive in memory: every text is a pointer into one
// decompressed, NUL-terminated UTF-16 buffer that lives for the process.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using TextId = int32_t;
// TextId to text; an entry may exist without text (null).
using TextMap = std::map<TextId, const char16_t*>;

constexpr int kMaxLanguageSlots = 64;
constexpr int kHeaderTexts = 128;
constexpr int kEnglishSlot = 1;
constexpr int kGermanSlot = 0;

struct LanguageSlot {
  const char16_t* name = nullptr;     // English name, TAB, native name; null for the closing slot
  const char16_t* section = nullptr;  // the section's text
  int32_t percentage = 0;             // completeness against English, 0 .. 100
  TextMap texts;
};

struct LanguageArchive {
  std::vector<char16_t> buffer;  // decompressed text plus a terminating zero; owns every text
  const char16_t* header = nullptr;
  const char16_t* licences[2] = {};
  const char16_t* headerTable[kHeaderTexts] = {};
  LanguageSlot slots[kMaxLanguageSlots];
  int32_t slotCount = 0;
  std::u16string englishSection;  // slot 1's raw section text, for the translator export
};

// The program's one archive.
LanguageArchive& TheArchive();
// Empties the archive, the overlay and the language choice (tests).
void ResetLanguageState();
