/*
 * Matches the user's default language against slot names, so the archive must be loaded first.
 */
#include <windows.h>

#include "i18n/language_choice.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"

void SelectLanguageFromSystem() { currentLanguage = LanguageSlotForSystem(TheArchive(), GetUserDefaultLangID()); }
