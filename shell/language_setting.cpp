/*
 * Keeps the chosen language in the INI file, with the system's choice standing in for an absent
 * key.
 */
#include "shell/language_setting.h"

#include "i18n/text_lookup.h"
#include "settings/settings_store.h"

namespace {

constexpr char16_t kLanguageKey[] = u"m_lang_id";
int32_t languageDefault = 1;  // English until start-up has asked the system

}  // namespace

void LoadStoredLanguage(int32_t systemChoice) {
  // Set before the read, because StoredLanguage falls back on it.
  languageDefault = systemChoice;
  currentLanguage = StoredLanguage();
}

int32_t StoredLanguage() { return ReadIniInt(kProductSection, kLanguageKey, languageDefault); }

void StoreLanguage(int32_t language) { WriteIniInt(kProductSection, kLanguageKey, language); }
