/*
 * Operates a modal window whose call blocks the test. DriveModal starts a thread timer and calls
 * open; the window's own message loop then runs Tick, which finds the visible dialog and hands it
 * to play once. Later ticks count down and end a dialog that stays open. Tick reaches the running
 * drive through current, so drives can't be nested.
 */
#include "tests/leaderboard/modal_driver_win.h"

namespace {

struct Drive {
  const std::function<void(HWND)>* play;
  ModalDrive result;
  int ticksLeft = 300;
};
Drive* current = nullptr;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  wchar_t className[16] = L"";
  GetClassNameW(window, className, 16);
  // #32770 is the window class of both dialogs and message boxes.
  if (wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog || !current) return;
  if (!current->result.shown) {
    // Set before play runs, so a tick that arrives while play handles messages can't start it
    // again.
    current->result.shown = true;
    (*current->play)(dialog);
  } else if (--current->ticksLeft == 0) {
    current->result.closed = false;
    EndDialog(dialog, IDABORT);
  }
}

}  // namespace

ModalDrive DriveModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& play) {
  Drive drive{&play};
  current = &drive;
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, Tick);
  open();
  KillTimer(nullptr, timer);
  current = nullptr;
  return drive.result;
}
