// Choosing the current language: from the system's language at start-up, or
// from the language submenu.
#pragma once

#include <cstdint>

#include "i18n/language_archive.h"

// The slot for a Windows language identifier (primary language in the low 10
// bits, sub-language above): the first slot whose name matches the system
// language by keyword, else English.
int32_t LanguageSlotForSystem(const LanguageArchive& archive, uint32_t languageId);

// The user picked slot: it becomes the current language (and m_lang_id when it
// differs from the stored value); the menu bar and status text are rebuilt and
// the translator's overlay goes off.
void ApplyLanguageChoice(int32_t slot);
