/*
 * Answers text lookups from shared state: the overlay, the current language and the archive. An
 * overlay that is on answers alone and marks its gaps visibly; otherwise the current language is
 * tried, then English, and null is the last resort.
 */
#include "i18n/text_lookup.h"

#include <string>

#include "settings/decimal_text.h"

int32_t currentLanguage = kEnglishSlot;
TranslationOverlay translationOverlay;

namespace {

// Holds the latest marker, such as "str:7?", so a pointer to it is good only until the next miss.
std::u16string missText;

// An identifier present without text counts as not found, which lets the fallback take over.
const char16_t* FindIn(const std::map<TextId, const char16_t*>& texts, TextId id, bool* found) {
  auto it = texts.find(id);
  *found = it != texts.end() && it->second != nullptr;
  return *found ? it->second : nullptr;
}

}  // namespace

LanguageArchive& TheArchive() {
  static LanguageArchive archive;
  return archive;
}

void ResetLanguageState() {
  // This frees the old buffer, so text pointers obtained earlier must no longer be used.
  TheArchive() = LanguageArchive();
  translationOverlay = TranslationOverlay();
  currentLanguage = kEnglishSlot;
}

const char16_t* GetText(TextId id) {
  bool found = false;
  if (translationOverlay.on) {
    const char16_t* text = FindIn(translationOverlay.texts, id, &found);
    if (found) return text;
    missText = u"str:" + DecimalText(id) + u"?";
    return missText.c_str();
  }
  const LanguageArchive& archive = TheArchive();
  if (currentLanguage >= 0 && currentLanguage < kMaxLanguageSlots && currentLanguage < archive.slotCount) {
    const char16_t* text = FindIn(archive.slots[currentLanguage].texts, id, &found);
    if (found) return text;
  }
  if (kEnglishSlot < archive.slotCount) return FindIn(archive.slots[kEnglishSlot].texts, id, &found);
  return nullptr;
}

std::u16string GetMenuText(TextId id) {
  std::u16string text = TextOf(id) + u" ";
  // Menu texts spell the tab as a backslash and a t; the search resumes just after each tab put
  // in.
  for (size_t at = text.find(u"\\t"); at != std::u16string::npos; at = text.find(u"\\t", at + 1))
    text.replace(at, 2, u"\t");
  return text;
}

const char16_t* GetHeaderText(int index) {
  if (index < 0 || index >= kHeaderTexts) return nullptr;
  return TheArchive().headerTable[index];
}
