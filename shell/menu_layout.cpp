/*
 * Holds the contents of the menus as constant tables and makes the caption for each text id. The
 * tables carry ids rather than words, so the same entries serve every language, and the menu
 * builder asks CaptionOf for the words each time it builds a bar. An entry's place in its table is
 * its place in the menu.
 */
#include "shell/menu_layout.h"

#include <array>

#include "i18n/text_lookup.h"
#include "shell/command_ids.h"
#include "shell/deals/deal_commands.h"
#include "themes/table_theme.h"

namespace {

// Leaves the submenu and greyed fields at their defaults, which is why the Undo entry below is
// written out in full.
constexpr MenuEntry Item(int command, TextId text, CaptionForm form) {
  return {MenuEntryKind::kItem, command, text, form};
}
constexpr MenuEntry Separator() { return {MenuEntryKind::kSeparator, 0, 0, CaptionForm::kPlain}; }
// The command is 0 because a submenu is told apart by its id, which the menu builder turns into a
// popup handle.
constexpr MenuEntry Submenu(SubmenuId id, TextId text, CaptionForm form) {
  return {MenuEntryKind::kSubmenu, 0, text, form, id};
}

constexpr CaptionForm kPlain = CaptionForm::kPlain;
constexpr CaptionForm kMenu = CaptionForm::kMenu;

constexpr MenuEntry kGameMenu[] = {
    Item(kCmdNewGame, 1001, kMenu),
    Item(kCmdSelectDeal, kSelectDealText, kMenu),
    Item(kCmdRestartDeal, kRestartDealText, kMenu),
    Item(kCmdHint, kHintText, kMenu),
    Separator(),
    Submenu(SubmenuId::kLanguage, 1002, kMenu),
    Separator(),
    Item(kCmdSound, 1004, kMenu),
    Separator(),
    {MenuEntryKind::kItem, kCmdUndo, 1007, kPlain, SubmenuId::kNone, true},  // greyed until an undo is possible
    Item(kCmdCardBack, 1006, kPlain),
    Item(kCmdOptions, 1005, kPlain),
    Separator(),
    Submenu(SubmenuId::kTheme, 3000, kPlain),
    Submenu(SubmenuId::kScreenshot, 4003, kPlain),
    Separator(),
    Item(kCmdUninstall, 100202, kMenu),
    Item(kCmdExit, 1011, kMenu),
};

constexpr MenuEntry kInfoMenu[] = {
    Item(kCmdBestTimesStandard, 70005, kMenu),
    Item(kCmdBestTimesVegas, 70006, kMenu),
    Item(kCmdBestTimesVegasHold, 70007, kMenu),
    Item(kCmdStatistics, 80000, kMenu),
    Separator(),
    Item(kCmdResetLeaderboards, 2004, kMenu),
    Item(kCmdHelp, 2003, kMenu),
    Separator(),
    Item(kCmdDonate, 100247, kPlain),
    Item(kCmdFaq, 100244, kMenu),
    Item(kCmdHomepage, 100246, kMenu),
    Item(kCmdLicence, 100212, kMenu),
};

// Built at compile time, one entry per theme. Theme i gets command kFirstThemeCommand + i and text
// kFirstThemeTextId + i, so theme 2 has both bases plus 2. The check mark is found by the same
// sum, so command numbers and texts must both run in theme order without gaps.
constexpr auto kThemeMenu = [] {
  std::array<MenuEntry, kThemeCount> entries{};
  for (int i = 0; i < kThemeCount; ++i) entries[i] = Item(kFirstThemeCommand + i, kFirstThemeTextId + i, kPlain);
  return entries;
}();

constexpr MenuEntry kScreenshotMenu[] = {
    Item(kCmdSaveScreenshot, 4004, kPlain),
    Item(kCmdCopyScreenshot, 4005, kPlain),
    Item(kCmdMailScreenshot, 4006, kPlain),
};

}  // namespace

// The spans point at tables that last as long as the program, so callers may keep them.
std::span<const MenuEntry> GameMenuEntries() { return kGameMenu; }
std::span<const MenuEntry> InfoMenuEntries() { return kInfoMenu; }
std::span<const MenuEntry> ThemeMenuEntries() { return kThemeMenu; }
std::span<const MenuEntry> ScreenshotMenuEntries() { return kScreenshotMenu; }

namespace {

// The current language's own name: the part of its slot name after the TAB.
std::u16string CurrentLanguageName() {
  const LanguageArchive& archive = TheArchive();
  // The index is held against the archive's own count as well as the fixed slot limit; outside
  // either, the name is empty.
  if (currentLanguage < 0 || currentLanguage >= archive.slotCount || currentLanguage >= kMaxLanguageSlots) return {};
  const char16_t* name = archive.slots[currentLanguage].name;
  if (!name) return {};
  const std::u16string full(name);
  const size_t tab = full.find(u'\t');
  // A slot name of "en", a TAB and "English" gives "English"; a name without a TAB is used whole.
  return tab == std::u16string::npos ? full : full.substr(tab + 1);
}

}  // namespace

// The form decides which lookup supplies the text; the marker is then replaced in either case.
std::u16string CaptionOf(TextId text, CaptionForm form) {
  std::u16string caption = form == CaptionForm::kMenu ? GetMenuText(text) : TextOf(text);
  // The language item names the language in use in its shortcut column.
  const size_t marker = caption.find(u"#LNG");
  // The 4 is the length of "#LNG". With English in use, "Language", a TAB and "#LNG" become
  // "Language", a TAB and "English". If there is no name the marker simply disappears, and only
  // the first marker in a caption is replaced.
  if (marker != std::u16string::npos) caption.replace(marker, 4, CurrentLanguageName());
  return caption;
}
