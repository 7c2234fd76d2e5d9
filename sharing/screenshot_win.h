// The Screenshot submenu: a picture of the window as the screen shows it,
// saved and opened, put on the clipboard, or offered by e-mail.
#pragma once

#include <windows.h>

// The screen inside the window's visible frame, as a bitmap of the screen's
// format (the caller frees it); null when nothing could be copied.
HBITMAP CaptureWindowImage(HWND window);
// Saves the picture as a time-stamped PNG file in the temporary folder and opens it.
void SaveScreenshot(HWND window);
// Puts the picture on the clipboard; says so in a message box when the clipboard is busy.
void CopyScreenshotToClipboard(HWND window);
// Hands bitmap to the clipboard, which then owns it; when the clipboard is busy
// or refuses it, frees it (and reports a busy clipboard). True when it was taken.
bool PutBitmapOnClipboard(HBITMAP bitmap);
// Puts the picture on the clipboard and opens a new e-mail that tells about it.
void MailScreenshot(HWND window);
