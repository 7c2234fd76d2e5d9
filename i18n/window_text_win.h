// Window texts from the archive: a dialog's caption or a control's text in the current language.
#pragma once

#include <windows.h>

#include "i18n/text_lookup.h"

// Leaves the window's text as it is when the archive has no such text.
inline void SetWindowTextFromArchive(HWND window, TextId id) {
  if (const char16_t* text = GetText(id)) SetWindowTextW(window, reinterpret_cast<const wchar_t*>(text));
}
