// How much of English a translation covers: identifiers whose English text is
// non-empty, and which of them have a non-empty text in the translation.
#pragma once

#include <vector>

#include "i18n/language_archive.h"

struct Completeness {
  int total = 0;
  int translated = 0;
  std::vector<TextId> missing;  // ascending
};

// Slot 1's map, or an empty one for an archive without English.
const TextMap& EnglishTexts(const LanguageArchive& archive);

Completeness MeasureCompleteness(const TextMap& english, const TextMap& translation, TextId first, TextId last);
// translated / total * 100, truncated; 0 when English has nothing to translate.
int32_t PercentageOf(const Completeness& completeness);
