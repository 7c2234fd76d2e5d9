/*
 * Supplies DibImage with memory that GDI can draw on as well. CreateSection and ReleaseSection are
 * installed as a pair for the calling thread, so each thread that wants bitmaps must call the
 * installer itself.
 */
#include "themes/dib_section_win.h"

#include <windows.h>

#include <cwchar>

#include "platform/modal_ui.h"
#include "themes/dib_image.h"

namespace {

// Diagnostic boxes with fixed English texts, as the failure is the system's.
void ShowFailure(const wchar_t* text, const wchar_t* caption) {
  ModalUiScope modal;
  MessageBoxW(nullptr, text, caption, MB_OK);
}

// Fills the image only after both checks have passed; a failure shows a box, returns false and
// leaves the image untouched.
bool CreateSection(int width, int height, DibImage& image) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  wchar_t text[96];
  if (!bitmap) {
    std::swprintf(text, 96, L"%d x %d", width, height);
    ShowFailure(text, L"dib-err");
    return false;
  }
  BITMAP described = {};
  // Asks the bitmap for its real row length and pixel address instead of computing them.
  GetObjectW(bitmap, sizeof(described), &described);
  if (!described.bmBits) {
    std::swprintf(text, 96, L"WidthBytes: %d bmWidth:%d bmBitsPixel:%d", static_cast<int>(described.bmWidthBytes),
                  static_cast<int>(described.bmWidth), static_cast<int>(described.bmBitsPixel));
    ShowFailure(text, L"Err");
    // The image does not own the bitmap yet, so nobody else would delete it.
    DeleteObject(bitmap);
    return false;
  }
  image.width = width;
  image.height = height;
  image.bytesPerRow = described.bmWidthBytes;
  image.pixels = static_cast<uint8_t*>(described.bmBits);  // a new section is zero-filled
  image.bitmap = bitmap;
  return true;
}

// The pixels belong to the section and vanish with the bitmap; they must not be freed separately.
void ReleaseSection(DibImage& image) { DeleteObject(static_cast<HBITMAP>(image.bitmap)); }

}  // namespace

void InstallDibSectionAllocator() { InstallDibAllocator({CreateSection, ReleaseSection}); }
