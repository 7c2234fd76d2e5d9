/*
 * Compares a translation with the English map, identifier by identifier. An empty text counts like
 * an absent one on both sides.
 */
#include "i18n/completeness.h"

namespace {

bool IsNonEmpty(const char16_t* text) { return text != nullptr && text[0] != u'\0'; }

bool HasText(const TextMap& texts, TextId id) {
  auto it = texts.find(id);
  return it != texts.end() && IsNonEmpty(it->second);
}

}  // namespace

const TextMap& EnglishTexts(const LanguageArchive& archive) {
  // Static, so the returned reference stays valid when there is no English slot.
  static const TextMap kNoTexts;
  return archive.slotCount > kEnglishSlot ? archive.slots[kEnglishSlot].texts : kNoTexts;
}

Completeness MeasureCompleteness(const TextMap& english, const TextMap& translation, TextId first, TextId last) {
  Completeness result;
  // Both bounds are inclusive, and the map's order keeps missing ascending.
  for (auto it = english.lower_bound(first); it != english.end() && it->first <= last; ++it) {
    if (!IsNonEmpty(it->second)) continue;
    ++result.total;
    if (HasText(translation, it->first)) {
      ++result.translated;
    } else {
      result.missing.push_back(it->first);
    }
  }
  return result;
}

int32_t PercentageOf(const Completeness& completeness) {
  if (completeness.total == 0) return 0;
  // Dividing as double keeps the fraction: 2 of 3 gives 66.
  return static_cast<int32_t>(static_cast<double>(completeness.translated) / completeness.total * 100.0);
}
