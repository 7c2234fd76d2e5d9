/*
 * Grabs pixels from the screen rather than asking the window to draw itself, so whatever covers
 * the window can be in the picture too. CaptureWindowImage finds the frame, CopyScreen copies that
 * rectangle, and the resulting bitmap belongs to the caller. Saving frees it after writing the
 * PNG; the clipboard path passes ownership to PutBitmapOnClipboard, which frees it on failure.
 * Mailing reuses the clipboard path and then opens a mail address.
 */
#include "sharing/screenshot_win.h"

#include <string>

#include "i18n/text_lookup.h"
#include "platform/shell_open.h"
#include "platform/temp_file_path.h"
#include "platform/win32/png_file_win.h"
#include "platform/win32/temp_folder_win.h"
#include "platform/win32/wide_text_win.h"
#include "sharing/mail_address.h"
#include "sharing/screenshot_name.h"
#include "shell/shell_state.h"

namespace {

constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
constexpr TextId kScreenshotText = 60005, kPlacedInClipboardText = 60007;

// The frame without the invisible resize borders, where the desktop window
// manager can tell; systems without it have none.
bool ExtendedFrameBounds(HWND window, RECT* frame) {
  // The library is loaded per call and the function looked up by name, so a system without it only
  // makes this return false, and the caller falls back to GetWindowRect.
  HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
  if (!dwm) return false;
  using GetAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);
  auto getAttribute =
      reinterpret_cast<GetAttributeFn>(reinterpret_cast<void*>(GetProcAddress(dwm, "DwmGetWindowAttribute")));
  const bool found = getAttribute && SUCCEEDED(getAttribute(window, kExtendedFrameBounds, frame, sizeof *frame));
  FreeLibrary(dwm);
  return found;
}

HBITMAP CopyScreen(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  // An empty or inverted rectangle, such as the zeroed one left when both frame queries fail,
  // yields no bitmap.
  if (width <= 0 || height <= 0) return nullptr;
  HDC screen = GetDC(nullptr);
  if (!screen) return nullptr;
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC memory = bitmap ? CreateCompatibleDC(screen) : nullptr;
  if (memory) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    // A bitmap still selected into a device context cannot be deleted or selected into another, so
    // the old object goes back before the bitmap is handed out.
    SelectObject(memory, previous);
    DeleteDC(memory);
  } else if (bitmap) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  ReleaseDC(nullptr, screen);
  return bitmap;
}

LocalDateTime Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace

HBITMAP CaptureWindowImage(HWND window) {
  SetCapture(window);
  RECT frame = {};
  if (!ExtendedFrameBounds(window, &frame)) GetWindowRect(window, &frame);
  HBITMAP bitmap = CopyScreen(frame);
  ReleaseCapture();
  return bitmap;
}

void SaveScreenshot(HWND window) {
  const std::u16string path = TemporaryFilePath(TemporaryFolder(), ScreenshotFileName(Now()));
  if (path.empty()) return;
  // A failed save goes unreported: the viewer opened next shows what is there.
  if (HBITMAP bitmap = CaptureWindowImage(window)) {
    SaveBitmapAsPng(bitmap, Wide(path));
    DeleteObject(bitmap);
  }
  // Quoted: the name holds blanks, and the viewer would get each word as a file.
  ShellOpen(u"explorer.exe", u"\"" + path + u"\"");
}

bool PutBitmapOnClipboard(HBITMAP bitmap) {
  if (!OpenClipboard(nullptr)) {
    // Ownership came in with the call, so the bitmap is freed even on this early way out.
    DeleteObject(bitmap);
    ModalUiScope modal;
    MessageBoxW(nullptr, L"Cannot open clipboard", L"Error", MB_OK | MB_ICONERROR);
    return false;
  }
  EmptyClipboard();
  // The clipboard owns the bitmap only once it has taken it.
  const bool taken = SetClipboardData(CF_BITMAP, bitmap) != nullptr;
  if (!taken) DeleteObject(bitmap);
  CloseClipboard();
  return taken;
}

void CopyScreenshotToClipboard(HWND window) {
  if (HBITMAP bitmap = CaptureWindowImage(window)) PutBitmapOnClipboard(bitmap);
}

void MailScreenshot(HWND window) {
  CopyScreenshotToClipboard(window);
  ShellOpen(ScreenshotMailAddress(TextOf(kScreenshotText), TextOf(kPlacedInClipboardText)));
}
