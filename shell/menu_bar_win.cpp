/*
 * Turns the entry tables of the menu layout into Win32 menus and keeps the latest Game menu at
 * hand for greying Undo. BuildMenuBar creates the popups, fills them and attaches them to the bar,
 * which then owns them. Captions are copied into the menus, so a change of language needs a new
 * bar. The language submenu is filled through a hook, which has to be set before the bar is built.
 */
#include "shell/menu_bar_win.h"

#include <string>

#include "platform/win32/wide_text_win.h"
#include "shell/command_ids.h"
#include "shell/menu_layout.h"
#include "shell/shared_texts.h"
#include "shell/shell_state.h"
#include "themes/table_theme.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 texts are UTF-16");

namespace {

constexpr int kUninstallIconResource = 32;  // in shell32.dll

// Dies with its bar, so after a bar is destroyed SetUndoEnabled needs a newer one to have been
// built.
HMENU gameMenu = nullptr;         // of the latest bar, owned by it
// Windows does not destroy an item's bitmap along with the menu, which is what lets successive
// bars share it.
HBITMAP uninstallIcon = nullptr;  // made once, shared by every bar for the life of the process
FillLanguageMenuFn fillLanguageMenu = nullptr;

// Maps an entry's submenu id to the popup made for this bar; kNone gives null.
struct Submenus {
  HMENU language, theme, screenshot;
  HMENU Of(SubmenuId id) const {
    switch (id) {
      case SubmenuId::kLanguage: return language;
      case SubmenuId::kTheme: return theme;
      case SubmenuId::kScreenshot: return screenshot;
      case SubmenuId::kNone: break;
    }
    return nullptr;
  }
};

// Appends in table order. The caption is only needed until AppendMenuW returns, as the menu keeps
// its own copy.
void Fill(HMENU menu, std::span<const MenuEntry> entries, const Submenus& submenus) {
  for (const MenuEntry& entry : entries) {
    const std::u16string caption = CaptionOf(entry.text, entry.form);
    switch (entry.kind) {
      case MenuEntryKind::kSeparator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
      case MenuEntryKind::kItem:
        AppendMenuW(menu, MF_STRING | (entry.greyed ? MF_GRAYED : 0), static_cast<UINT_PTR>(entry.command),
                    Wide(caption));
        break;
      case MenuEntryKind::kSubmenu:
        // With MF_POPUP the id parameter carries the submenu's handle, so the popup must exist
        // before its parent is filled.
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenus.Of(entry.submenu)), Wide(caption));
        break;
    }
  }
}

// Null on any failure; the item then goes without an icon, and the next BuildMenuBar tries again.
HBITMAP LoadUninstallIcon() {
  // The program imports shell32, so the library is already mapped.
  HMODULE shell = GetModuleHandleW(L"shell32.dll");
  if (!shell) return nullptr;
  HICON icon = static_cast<HICON>(LoadImageW(shell, MAKEINTRESOURCEW(kUninstallIconResource), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  if (!icon) return nullptr;
  HBITMAP bitmap = MenuIconBitmap(icon);
  // The icon was loaded without LR_SHARED and is ours to destroy; its picture now lives in the
  // bitmap.
  DestroyIcon(icon);
  return bitmap;
}

}  // namespace

// The caller owns the bitmap. The icon is drawn at the small-icon size whatever its own size is.
HBITMAP MenuIconBitmap(HICON icon) {
  const int width = GetSystemMetrics(SM_CXSMICON), height = GetSystemMetrics(SM_CYSMICON);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);  // zero: transparent
  if (!bitmap) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  DrawIconEx(dc, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  // The bitmap is taken out of the DC before the DC goes, so the caller can select it elsewhere.
  SelectObject(dc, previous);
  DeleteDC(dc);
  return bitmap;
}

HMENU BuildMenuBar() {
  HMENU bar = CreateMenu();
  HMENU game = CreatePopupMenu(), info = CreatePopupMenu();
  const Submenus submenus = {CreatePopupMenu(), CreatePopupMenu(), CreatePopupMenu()};
  RefreshSharedTexts();
  Fill(submenus.theme, ThemeMenuEntries(), submenus);
  Fill(submenus.screenshot, ScreenshotMenuEntries(), submenus);
  Fill(game, GameMenuEntries(), submenus);
  Fill(info, InfoMenuEntries(), submenus);
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(game), Wide(CaptionOf(kGameMenuText, CaptionForm::kMenu)));
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(info), Wide(CaptionOf(kInfoMenuText, CaptionForm::kMenu)));
  // The submenu is already attached through the Game menu, but its handle stays valid and can
  // still be filled.
  if (fillLanguageMenu) fillLanguageMenu(submenus.language, kLanguageMenuBase);
  if (!uninstallIcon) uninstallIcon = LoadUninstallIcon();
  if (uninstallIcon) SetMenuItemBitmaps(game, kCmdUninstall, MF_BYCOMMAND, uninstallIcon, nullptr);
  // From here SetUndoEnabled acts on the new bar, where Undo starts out greyed whatever the old
  // bar showed.
  gameMenu = game;
  return bar;
}

void SetUndoEnabled(bool enabled) {
  if (gameMenu) EnableMenuItem(gameMenu, kCmdUndo, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Does nothing on a window without a menu. MF_BYCOMMAND searches the submenus too, so the bar's
// handle is enough to reach their items.
void UpdateMenuChecks(HWND mainWindow) {
  HMENU bar = GetMenu(mainWindow);
  if (!bar) return;
  if (m_theme >= 0 && m_theme < kThemeCount)
    CheckMenuItem(bar, kFirstThemeCommand + m_theme, MF_BYCOMMAND | MF_CHECKED);
  CheckMenuItem(bar, kCmdSound, MF_BYCOMMAND | (soundEnabled ? MF_CHECKED : MF_UNCHECKED));
}

// Takes effect at the next BuildMenuBar; a bar that already exists is not refilled.
void SetFillLanguageMenuHook(FillLanguageMenuFn fill) { fillLanguageMenu = fill; }
