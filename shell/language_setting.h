// m_lang_id, the language kept in the INI file. When the key is absent the
// setting stands at the system's language as chosen at start-up, not at the
// current language: a pick must still differ from it to be written.
#pragma once

#include <cstdint>

// The system's choice becomes the setting's default; the stored value (or that
// default) becomes the current language.
void LoadStoredLanguage(int32_t systemChoice);
int32_t StoredLanguage();
void StoreLanguage(int32_t language);
