/*
 * Turns the item list of BuildLanguageMenu into a real Win32 menu and routes its commands to the
 * Win32 translator functions. The list is built anew from the archive and the current language at
 * each fill, so the check mark and the numbering reflect the state at that moment.
 */
#include <windows.h>

#include "i18n/language_menu.h"
#include "i18n/localization_win.h"
#include "i18n/text_lookup.h"
#include "platform/win32/wide_text_win.h"

namespace {

// A file of this name in the working directory numbers the items, so that
// translators can tell slot numbers apart.
bool NumberedCaptions() { return GetFileAttributesW(L"AAAA_UC.h") != INVALID_FILE_ATTRIBUTES; }

constexpr UINT kColumnBreakFlags = MF_STRING | MF_MENUBREAK | MF_MENUBARBREAK | MF_RIGHTJUSTIFY;

}  // namespace

void FillLanguageMenu(HMENU submenu, int baseCommand) {
  for (const LanguageMenuItem& item :
       BuildLanguageMenu(TheArchive(), currentLanguage, baseCommand, NumberedCaptions())) {
    switch (item.kind) {
      case LanguageMenuItem::kString:
        AppendMenuW(submenu, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED), item.command, Wide(item.caption));
        break;
      case LanguageMenuItem::kColumnBreak:
        // The item count used as a position is one past the last item, so the break lands at the
        // end and the list's order is kept.
        InsertMenuW(submenu, GetMenuItemCount(submenu), MF_BYPOSITION | kColumnBreakFlags, 0, L"");
        break;
      case LanguageMenuItem::kSeparator: AppendMenuW(submenu, MF_SEPARATOR, 0, nullptr); break;
    }
  }
}

bool SelectLanguage(int command) {
  return HandleLanguageCommand(command, ExportTranslationTemplate, LoadTranslationFile);
}
