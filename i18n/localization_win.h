// The Win32 entry points of the localization: start-up calls the first two,
// the menu builder and command dispatcher the next two.
#pragma once

#include <windows.h>

// Reads the own executable and loads the text archive framed inside it. On
// failure shows the error box and posts the quit request (the caller goes on).
bool LoadLanguageArchive();
// The same in two halves: the reading and decompressing start on a worker
// thread, and the finish waits for it and takes the archive into use (with the
// error box and the quit request on the calling thread).
void BeginLoadingLanguageArchive();
bool FinishLoadingLanguageArchive();
// Sets the current language from the user's default language.
void SelectLanguageFromSystem();
// Appends the language items (commands baseCommand + slot) and the translator
// commands to submenu.
void FillLanguageMenu(HMENU submenu, int baseCommand);
// Handles commands 3200 .. 3300; false for any other.
bool SelectLanguage(int command);

// Command 3290: writes the translator's template to the temporary folder and opens it.
void ExportTranslationTemplate();
// Command 3291: asks for a translator's file, shows it over the archive and reports completeness.
void LoadTranslationFile();
