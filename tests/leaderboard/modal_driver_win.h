// Drives a modal dialog or message box of this thread through messages.
#pragma once

#include <windows.h>

#include <functional>

struct ModalDrive {
  bool shown = false;  // play saw a dialog
  bool closed = true;  // it closed without being ended by force
};

// Runs open, which shows the modal window; once it is shown, play gets it (from a
// thread timer, inside the modal window's own message loop). A window play leaves
// open is ended by force after about three seconds.
ModalDrive DriveModal(const std::function<void()>& open, const std::function<void(HWND dialog)>& play);
