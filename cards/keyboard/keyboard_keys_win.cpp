/*
 * Translates key-down messages into cursor keys and passes them to OnTableKey. False from either
 * step tells the caller the key was not used.
 */
#include "cards/keyboard/keyboard_keys_win.h"

bool CursorKeyOf(WPARAM virtualKey, bool shift, CursorKey* key) {
  switch (virtualKey) {
    case VK_LEFT: *key = CursorKey::kLeft; return true;
    case VK_RIGHT: *key = CursorKey::kRight; return true;
    case VK_UP: *key = CursorKey::kUp; return true;
    case VK_DOWN: *key = CursorKey::kDown; return true;
    case VK_TAB: *key = shift ? CursorKey::kPreviousPile : CursorKey::kNextPile; return true;
    case VK_SPACE:
    case VK_RETURN: *key = CursorKey::kPickOrDrop; return true;
    case 'F': *key = CursorKey::kToFoundation; return true;
    default: return false;  // Esc arrives as its accelerator's command
  }
}

bool OnTableKeyDown(WPARAM virtualKey) {
  CursorKey key;
  // GetKeyState sets the high bit while a key is held; the low bit is only its toggle state.
  const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  // Ctrl and Alt combinations belong to the accelerators and the menu.
  if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return false;
  // key is filled only when CursorKeyOf returns true, so that call must stay first.
  return CursorKeyOf(virtualKey, shift, &key) && OnTableKey(TheTable(), key);
}
