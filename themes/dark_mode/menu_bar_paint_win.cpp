/*
 * Draws a window's menu bar with the theme's brush, whichever of two message routes the system
 * uses. ThemeMenuBarItems prepares a bar for the owner-drawn route: it stores the captions in
 * themedBar and tags each item with its position. HandleMenuBarMessage answers the menu-bar and
 * non-client messages, HandleThemedMenuBarItems the owner-draw and mouse ones, and both draw items
 * through PaintItem, with the text from CaptionAt and the look from ItemState. Pointer messages
 * and a timer pass the hot item to SetHot, which stores it in themedBar and repaints. This state
 * exists once per process, so one bar is themed at a time.
 */
#include "themes/dark_mode/menu_bar_paint_win.h"

#include <cstddef>
#include <string>
#include <vector>

#include "platform/win32/wide_text_win.h"
#include "themes/dark_mode/control_geometry.h"
#include "themes/dark_mode/dark_gdi_win.h"
#include "themes/dark_mode/dark_palette.h"
#include "themes/dark_mode/menu_mnemonic.h"
#include "themes/theme_brushes_win.h"
#include "themes/theme_paint_win.h"

namespace {

constexpr UINT kDrawMenuBar = 0x91, kDrawMenuBarItem = 0x92, kMeasureMenuBarItem = 0x94;
// The upper 16 bits of an item's data say that it was tagged here, the lower 16 hold its position:
// item 3 carries 0x51B40003, and PositionOf returns 3.
constexpr ULONG_PTR kBarItemTag = 0x51B40000, kTagMask = 0xFFFF0000;
constexpr int kMaxItemText = 255;

// What the system hands over with its menu-bar messages (32-bit layout).
struct MenuRecord {
  HMENU menu;
  HDC dc;
  DWORD flags;
};
struct MenuItemRecord {
  int position;
  DWORD rest[4];
};
struct DrawMenuItemRecord {
  DRAWITEMSTRUCT item;
  MenuRecord menu;
  MenuItemRecord menuItem;
};
// Checked in 32-bit builds only; with 8-byte pointers the first operand is already true.
static_assert(sizeof(void*) != 4 ||
                  (offsetof(DrawMenuItemRecord, item.itemState) == 16 &&
                   offsetof(DrawMenuItemRecord, item.rcItem) == 28 && offsetof(DrawMenuItemRecord, menu.menu) == 48 &&
                   offsetof(DrawMenuItemRecord, menu.dc) == 52 &&
                   offsetof(DrawMenuItemRecord, menuItem.position) == 60),
              "the draw-item record as the system lays it out");

// The captions are a snapshot: a text changed in the menu later shows up only after
// ThemeMenuBarItems has run again.
struct ThemedBar {
  HMENU menu = nullptr;
  std::vector<std::wstring> captions;  // by position, as the bar was built
  int hot = -1;                        // the item under the pointer
};
ThemedBar themedBar;

// Made on the first call and kept for the life of the process, so callers must not delete it, and
// a later change of the system's menu font is not picked up.
HFONT MenuFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    return CreateFontIndirectW(&metrics.lfMenuFont);
  }();
  return font;
}

// Where the client area starts in window coordinates.
POINT ClientOrigin(HWND window) {
  RECT frame;
  GetWindowRect(window, &frame);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  return {origin.x - frame.left, origin.y - frame.top};
}

// The tinted brush, its pattern lined up with the client area's; solid until the first theme exists.
void FillWithBarBrush(HWND window, HDC dc, const RECT& area) {
  const POINT origin = ClientOrigin(window);
  if (!FillAligned(dc, area, TintedBrush(), POINT{-origin.x, -origin.y}))
    FillRect(dc, &area, DarkBrush(menu_bar::kFallbackBrush));
}

// Covers the one-pixel line between bar and client area. With the client area starting at (8, 50),
// the row runs from y 49 to 50. A window without a menu has no such line and is left alone.
void PaintSeparatorRow(HWND window, HDC dc) {
  if (!GetMenu(window)) return;
  RECT client;
  GetClientRect(window, &client);
  const POINT origin = ClientOrigin(window);
  const RECT row = {origin.x, origin.y - 1, origin.x + client.right, origin.y};
  FillWithBarBrush(window, dc, row);
}

void PaintSeparatorRow(HWND window) {
  HDC dc = GetWindowDC(window);
  PaintSeparatorRow(window, dc);
  ReleaseDC(window, dc);
}

// The snapshot answers first. While ThemeMenuBarItems is filling it, position i is not below the
// size yet, so the text comes from the menu itself, cut at 255 characters. A failed read gives an
// empty caption.
std::wstring CaptionAt(HMENU menu, int position) {
  if (menu == themedBar.menu && position >= 0 && static_cast<size_t>(position) < themedBar.captions.size())
    return themedBar.captions[static_cast<size_t>(position)];
  wchar_t text[kMaxItemText + 1] = {};
  const int length = GetMenuStringW(menu, static_cast<UINT>(position), text, kMaxItemText + 1, MF_BYPOSITION);
  return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

// The background goes first, as the texts are drawn transparently, and the shadow before the text,
// which must lie on top of it. The DC gets its old mode and font back, since it may belong to the
// system.
void PaintItem(HWND window, HDC dc, const RECT& area, const std::wstring& caption, UINT state) {
  FillWithBarBrush(window, dc, area);
  const MenuItemText layout = LayOutMenuItemText(ToPixel(area), state);
  HGDIOBJ oldFont = SelectObject(dc, MenuFont());
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  RECT shadow = ToRect(layout.shadow), text = ToRect(layout.text);
  SetTextColor(dc, menu_bar::kShadow);
  DrawTextW(dc, caption.c_str(), -1, &shadow, layout.format);
  SetTextColor(dc, layout.colour);
  DrawTextW(dc, caption.c_str(), -1, &text, layout.format);
  SetBkMode(dc, oldMode);
  SelectObject(dc, oldFont);
}

// Keeps just the three state bits the layout is asked about, then adds what the system may not
// report for an owner-drawn bar: the item tracked as hot and the hidden accelerator underlines.
UINT ItemState(HWND window, HMENU menu, int position, UINT systemState) {
  UINT state = systemState & (menu_item_state::kSelected | menu_item_state::kHot | menu_item_state::kNoAccelerator);
  if (menu == themedBar.menu && position == themedBar.hot) state |= menu_item_state::kHot;
  if (AcceleratorsHidden(window)) state |= menu_item_state::kNoAccelerator;
  return state;
}

void PaintWholeBar(HWND window) {
  HMENU menu = GetMenu(window);
  if (!menu) return;
  MENUBARINFO bar = {};
  bar.cbSize = sizeof(bar);
  if (!GetMenuBarInfo(window, OBJID_MENU, 0, &bar)) return;
  RECT frame;
  GetWindowRect(window, &frame);
  HDC dc = GetWindowDC(window);
  RECT area = bar.rcBar;
  // Bar and item rectangles arrive in screen coordinates, while a window DC counts from the
  // frame's corner: a bar at x 108 in a frame at x 100 is painted at 8.
  OffsetRect(&area, -frame.left, -frame.top);
  FillWithBarBrush(window, dc, area);
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    RECT item;
    if (!GetMenuItemRect(window, menu, static_cast<UINT>(i), &item)) continue;
    OffsetRect(&item, -frame.left, -frame.top);
    // Outside a draw message no item state is supplied, so the menu's highlight flag is translated
    // into the owner-draw one.
    const UINT selected = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) ? ODS_SELECTED : 0;
    PaintItem(window, dc, item, CaptionAt(menu, i), ItemState(window, menu, i, selected));
  }
  PaintSeparatorRow(window, dc);
  ReleaseDC(window, dc);
}

bool IsThemedBarItem(UINT controlType, ULONG_PTR itemData) {
  return controlType == ODT_MENU && (itemData & kTagMask) == kBarItemTag;
}
int PositionOf(ULONG_PTR itemData) { return static_cast<int>(itemData & ~kTagMask); }

constexpr UINT kHotCheckMs = 250;
HWND hotWindow = nullptr;
UINT_PTR hotCheck = 0;

// The item under the pointer right now, -1 when the pointer is elsewhere.
int ItemUnderPointer(HWND window) {
  POINT pointer;
  HMENU menu = GetMenu(window);
  if (!menu || menu != themedBar.menu || !GetCursorPos(&pointer)) return -1;
  if (WindowFromPoint(pointer) != window) return -1;
  return MenuItemFromPoint(window, menu, pointer);
}

void SetHot(HWND window, int position);

// Leaving the bar is not always reported (a window that appears under the
// pointer, a jump of the pointer into a child window): while an item is hot,
// the pointer is looked at now and then.
void CALLBACK CheckHotItem(HWND, UINT, UINT_PTR, DWORD) {
  // The timer belongs to no window and so survives the destruction of hotWindow; the handle is
  // tested before it is used.
  if (hotWindow && IsWindow(hotWindow)) SetHot(hotWindow, ItemUnderPointer(hotWindow));
}

// Returning early on an unchanged item keeps each mouse move from repainting the bar. The new
// position is stored before the repaint because ItemState reads it there. A nonzero hotCheck means
// the timer already runs, so moving from item to item starts no second one.
void SetHot(HWND window, int position) {
  if (position == themedBar.hot) return;
  themedBar.hot = position;
  hotWindow = window;
  if (position >= 0 && !hotCheck) hotCheck = SetTimer(nullptr, 0, kHotCheckMs, CheckHotItem);
  if (position < 0 && hotCheck) {
    KillTimer(nullptr, hotCheck);
    hotCheck = 0;
  }
  PaintWholeBar(window);
}

}  // namespace

bool HandleMenuBarMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCPAINT:
    case WM_NCACTIVATE:
      // The default handling has to come first, since it draws the frame and would otherwise cover
      // the themed bar.
      DefWindowProcW(window, message, wParam, lParam);
      // Where the system does not paint the bar through the messages below, it is painted here.
      PaintWholeBar(window);
      PaintSeparatorRow(window);
      return true;
    case kDrawMenuBar: {
      const auto* record = reinterpret_cast<const MenuRecord*>(lParam);
      MENUBARINFO bar = {};
      bar.cbSize = sizeof(bar);
      if (record && GetMenuBarInfo(window, OBJID_MENU, 0, &bar)) {
        RECT frame;
        GetWindowRect(window, &frame);
        RECT area = bar.rcBar;
        OffsetRect(&area, -frame.left, -frame.top);
        // Paints the background only, into the DC the system supplied; the items follow with their
        // own messages.
        FillWithBarBrush(window, record->dc, area);
      }
      PaintSeparatorRow(window);
      return true;
    }
    case kDrawMenuBarItem: {
      PaintSeparatorRow(window);
      const auto* record = reinterpret_cast<const DrawMenuItemRecord*>(lParam);
      if (!record) return true;
      const int position = record->menuItem.position;
      PaintItem(window, record->menu.dc, record->item.rcItem, CaptionAt(record->menu.menu, position),
                ItemState(window, record->menu.menu, position, record->item.itemState));
      return true;
    }
    case kMeasureMenuBarItem: {
      const LRESULT answer = DefWindowProcW(window, message, wParam, lParam);
      PaintSeparatorRow(window);
      // A zero answer counts as not handled.
      return answer != 0;
    }
  }
  return false;
}

// Each caption is read before its item becomes owner-drawn. The present type is fetched first so
// that its other flags survive, whereas the item's previous data is replaced by the tag. As the
// tag holds a fixed position, inserting or removing items calls for another run.
void ThemeMenuBarItems(HMENU bar) {
  themedBar = {};
  themedBar.menu = bar;
  const int count = GetMenuItemCount(bar);
  for (int i = 0; i < count; ++i) {
    themedBar.captions.push_back(CaptionAt(bar, i));
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_DATA;
    GetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &item);
    item.fType |= MFT_OWNERDRAW;
    item.dwItemData = kBarItemTag | static_cast<ULONG_PTR>(i);
    SetMenuItemInfoW(bar, static_cast<UINT>(i), TRUE, &item);
  }
}

bool HandleThemedMenuBarItems(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (!measure || !IsThemedBarItem(measure->CtlType, measure->itemData)) return false;
      // MEASUREITEMSTRUCT carries no menu handle, so the themed bar is assumed; WM_DRAWITEM below
      // gets the handle in hwndItem.
      const std::wstring caption = CaptionAt(themedBar.menu, PositionOf(measure->itemData));
      HDC dc = GetDC(window);
      HGDIOBJ old = SelectObject(dc, MenuFont());
      RECT extent = {0, 0, 0, 0};
      // DT_CALCRECT only measures: it widens extent to the text and draws nothing.
      DrawTextW(dc, caption.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
      SelectObject(dc, old);
      ReleaseDC(window, dc);
      // The system adds its own spacing around an owner-drawn bar item; the shadow needs its offset.
      measure->itemWidth = static_cast<UINT>(extent.right + kMenuShadowOffset);
      measure->itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
      return true;
    }
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!draw || !IsThemedBarItem(draw->CtlType, draw->itemData)) return false;
      const int position = PositionOf(draw->itemData);
      HMENU menu = reinterpret_cast<HMENU>(draw->hwndItem);
      PaintItem(window, draw->hDC, draw->rcItem, CaptionAt(menu, position),
                ItemState(window, menu, position, draw->itemState));
      return true;
    }
    case WM_NCMOUSEMOVE: {
      HMENU menu = GetMenu(window);
      int position = -1;
      if (wParam == HTMENU && menu == themedBar.menu && menu) {
        // The casts to short keep the sign of screen coordinates on a monitor left of or above the
        // primary one: 0xFFF6 becomes -10, not 65526.
        const POINT pointer = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        position = MenuItemFromPoint(window, menu, pointer);
        // WM_NCMOUSELEAVE is sent only on request, and one request yields one message, so it is
        // renewed with every move over the bar.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE | TME_NONCLIENT, window, 0};
        TrackMouseEvent(&track);
      }
      SetHot(window, position);
      // Tracking only observes the mouse; false lets the message go on to its normal handling.
      return false;
    }
    case WM_NCMOUSELEAVE:
    case WM_MOUSEMOVE: SetHot(window, -1); return false;
    case WM_ENTERMENULOOP: SetHot(window, -1); return false;  // the system shows the selection from here on
  }
  return false;
}

bool PaintThemedMenuBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleMenuBarMessage(window, message, wParam, lParam) ||
         HandleThemedMenuBarItems(window, message, wParam, lParam);
}

// The system cannot find the mnemonics of owner-drawn items by itself. Key and mnemonic are
// compared in lower case, and the first match wins when two captions share a letter: with "&File"
// at position 0, both f and F return position 0 with MNC_EXECUTE.
bool MenuBarMenuChar(HWND window, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  HMENU menu = reinterpret_cast<HMENU>(lParam);
  if (!menu || menu != themedBar.menu || menu != GetMenu(window)) return false;
  wchar_t key = static_cast<wchar_t>(LOWORD(wParam));
  CharLowerBuffW(&key, 1);
  for (size_t i = 0; i < themedBar.captions.size(); ++i) {
    wchar_t mnemonic = static_cast<wchar_t>(MnemonicOf(Portable(themedBar.captions[i].c_str())));
    if (!mnemonic) continue;
    CharLowerBuffW(&mnemonic, 1);
    if (mnemonic == key) {
      *result = MAKELRESULT(static_cast<WORD>(i), MNC_EXECUTE);
      return true;
    }
  }
  return false;
}

void RepaintMenuBar(HWND window) { PaintWholeBar(window); }

int HotMenuBarItem() { return themedBar.hot; }
