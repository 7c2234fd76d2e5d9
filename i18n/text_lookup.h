// Text lookup by number in the current language, with the English fallback and
// the translator's overlay.
#pragma once

#include <list>
#include <map>
#include <string>

#include "i18n/language_archive.h"

// The current language: a slot number, persisted as m_lang_id. Starts as English.
extern int32_t currentLanguage;

// A translator's file loaded over the archive; while on, it answers every lookup.
struct TranslationOverlay {
  bool on = false;
  // Every loaded file's text, owning the map's texts; an earlier file stays
  // because entries above 255 that a later file lacks still point into it.
  std::list<std::u16string> buffers;
  TextMap texts;
};
extern TranslationOverlay translationOverlay;

// The text of id, or null when neither the current language nor English has it.
// With the overlay on, a missing text reads "str:<id>?" (valid until the next miss).
const char16_t* GetText(TextId id);
// GetText's text (empty for none) with one blank appended and backslash-t turned into TAB.
std::u16string GetMenuText(TextId id);
// Header entry 0 .. 127, or null.
const char16_t* GetHeaderText(int index);
// GetText as an owned string; empty for none.
inline std::u16string TextOf(TextId id) {
  const char16_t* text = GetText(id);
  return text ? std::u16string(text) : std::u16string();
}
