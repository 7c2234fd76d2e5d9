// Texts of the installer's dialogs that are built rather than looked up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "i18n/language_archive.h"

struct LanguageListEntry {
  int32_t slot;
  std::u16string caption;  // the slot's name, its TAB shown as " <===> "
};

// Every slot whose name is longer than one character, in slot order.
std::vector<LanguageListEntry> LanguageListEntries(const LanguageArchive& archive);

// "Micro Install (Admin) - Quenlore" and the like.
std::u16string InstallerCaption(bool uninstall, bool admin, const std::u16string& productName);

// The overwrite question: 100217 with the path for "%s" and the two characters
// backslash-n as a line break, two line breaks, then 100219.
std::u16string OverwriteQuestion(const std::u16string& question, const std::u16string& path,
                                 const std::u16string& iniNote);
// "Error accessing the file: <path>", a dashed line, "Please close the program".
std::u16string CloseProgramMessage(const std::u16string& accessError, const std::u16string& path,
                                   const std::u16string& closeRequest);
