/*
 * Matches the system's language against the names of the archive's slots, and carries out a switch
 * of language. The match lowers each usable slot name and tries it against a table that pairs
 * keywords with a test of the language identifier. A switch sets the shared lookup state first and
 * calls the hooks last, because the menu and status text they rebuild depend on that state.
 */
#include "i18n/language_choice.h"

#include <string>

#include "i18n/language_hooks.h"
#include "i18n/text_lookup.h"
#include "settings/lower_case.h"

namespace {

struct SystemLanguage {
  uint32_t primary;
  uint32_t sub;
};

// One keyword test: the slot name contains any (or, with all, every) keyword.
struct KeywordRow {
  // The second keyword may be null; the first then decides alone, whatever all says.
  const char16_t* keywords[2];
  bool all;
  bool (*matches)(SystemLanguage language);
};

const KeywordRow kKeywordRows[] = {
    {{u"Deutsc", u"German"}, false, [](SystemLanguage l) { return l.primary == 7; }},
    {{u"Nederl", u"Dutch"}, false, [](SystemLanguage l) { return l.primary == 19; }},
    {{u"Englisch", u"English"}, false, [](SystemLanguage l) { return l.primary == 9 || l.sub == 9; }},
    {{u"Fran\u00e7ais", u"French"}, false, [](SystemLanguage l) { return l.primary == 12; }},
    {{u"Espa", u"Spanish"}, false, [](SystemLanguage l) { return l.primary == 10; }},
    {{u"Itali", nullptr}, false, [](SystemLanguage l) { return l.primary == 16; }},
    {{u"Russian", nullptr}, false, [](SystemLanguage l) { return l.primary == 25; }},
    {{u"Tradi", u"Chines"}, true, [](SystemLanguage l) { return l.primary == 4 && l.sub == 1; }},
    {{u"Chinese", u"Chines"}, false, [](SystemLanguage l) { return l.primary == 4 && l.sub == 2; }},
    {{u"Japan", nullptr}, false, [](SystemLanguage l) { return l.primary == 17; }},
    {{u"Korea", nullptr}, false, [](SystemLanguage l) { return l.primary == 18; }},
    {{u"Saudi", u"Persi"}, false, [](SystemLanguage l) { return l.primary == 41; }},
    {{u"Iran", u"ARABIC"}, false, [](SystemLanguage l) { return l.primary == 1; }},
    // Only the Brazilian variant is chosen automatically.
    {{u"Portug", u"Brazil"}, true, [](SystemLanguage l) { return l.primary == 22 && l.sub == 1; }},
};

// Both sides are lowered, so the table may spell its keywords in any case.
bool Contains(const std::u16string& lowerName, const char16_t* keyword) {
  return lowerName.find(LowerCase(keyword)) != std::u16string::npos;
}

bool RowMatchesName(const KeywordRow& row, const std::u16string& lowerName) {
  const bool first = Contains(lowerName, row.keywords[0]);
  if (!row.keywords[1]) return first;
  const bool second = Contains(lowerName, row.keywords[1]);
  return row.all ? first && second : first || second;
}

}  // namespace

// For 0x0416 the split gives primary 22 and sub 1, which only a name with both "Portug" and
// "Brazil" satisfies; 0x0816 has sub 2, matches no row and ends at English.
int32_t LanguageSlotForSystem(const LanguageArchive& archive, uint32_t languageId) {
  const SystemLanguage language = {languageId & 0x3FF, languageId >> 10};
  for (int32_t k = 0; k < archive.slotCount; ++k) {
    const char16_t* name = archive.slots[k].name;
    if (!name || std::char_traits<char16_t>::length(name) <= 3) continue;
    const std::u16string lowerName = LowerCase(name);
    // Slot order decides between several candidates. The order of the rows does not matter, since
    // any matching row returns the same k.
    for (const KeywordRow& row : kKeywordRows) {
      if (RowMatchesName(row, lowerName) && row.matches(language)) return k;
    }
  }
  return kEnglishSlot;
}

// The slot is not range-checked here; GetText turns to English for one outside the archive.
// Storing only a changed value spares a write of the INI file.
void ApplyLanguageChoice(int32_t slot) {
  currentLanguage = slot;
  if (slot != Language().storedLanguage()) Language().storeLanguage(slot);
  // Off first: the menu and the status formats are rebuilt from the lookup.
  translationOverlay.on = false;
  Language().rebuildMenuBar();
  Language().refreshStatusText();
}
