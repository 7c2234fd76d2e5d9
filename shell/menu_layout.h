// The main window's menus as data: every item's command, caption text and
// caption form. The Win32 menu bar is built from these lists.
#pragma once

#include <span>
#include <string>

#include "i18n/language_archive.h"

enum class MenuEntryKind { kItem, kSeparator, kSubmenu };
// Plain: the text as stored. Menu: a blank appended, backslash-t made a TAB.
enum class CaptionForm { kPlain, kMenu };
enum class SubmenuId { kNone, kLanguage, kTheme, kScreenshot };

struct MenuEntry {
  MenuEntryKind kind;
  int command;  // items only
  TextId text;
  CaptionForm form;
  SubmenuId submenu = SubmenuId::kNone;  // submenus only
  bool greyed = false;
};

constexpr TextId kGameMenuText = 1000;
constexpr TextId kInfoMenuText = 2000;
constexpr int kLanguageMenuBase = 3200;

std::span<const MenuEntry> GameMenuEntries();
std::span<const MenuEntry> InfoMenuEntries();
std::span<const MenuEntry> ThemeMenuEntries();
std::span<const MenuEntry> ScreenshotMenuEntries();

std::u16string CaptionOf(TextId text, CaptionForm form);
