// Renders all 70 card pictures into one PNG for review, and times the rendering.
// Usage: contact_sheet.exe out.png [screen-width [small-card-width]]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "graphics/pictures/artwork_images.h"
#include "graphics/pictures/card_pictures.h"
#include "graphics/pictures/picture_size.h"
#include "platform/win32/gdi_surface_win.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/png_file_win.h"

namespace {

// Performance counter ticks divided by ticks per second; the cast to double comes first, so
// fractions of a second survive.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

// Exit codes: 2 for a missing output path, 1 when the GDI+ backend cannot be installed or the PNG
// cannot be saved, 0 once it is written.
int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: contact_sheet out.png [screen-width [small-card-width]]\n");
    return 2;
  }
  // Text that is not a number reads as 0, which selects the 120 x 172 picture size.
  const int screen = argc > 2 ? _wtoi(argv[2]) : 1920;
  const int smallWidth = argc > 3 ? _wtoi(argv[3]) : 70;
  if (!InstallGdiplusBackend()) return 1;
  UseEmbeddedArtwork();
  const PictureSize size = PictureSizeForScreen(screen);
  InitCardPictures(size.width, size.height);

  // 14 x 5 cells hold exactly the 70 pictures. At screen width 1920 and small width 70 the
  // pictures are 240 x 345 and 70 x 100, so the sheet is 14 * 248 + 8 = 3480 wide and 1773 + 5 *
  // 108 + 8 = 2321 high.
  const int columns = 14, rows = 5, gap = 8;
  const int smallHeight = static_cast<int>(smallWidth * 1.44);
  const int sheetWidth = columns * (size.width + gap) + gap;
  const int bigHeight = rows * (size.height + gap) + gap;
  const int sheetHeight = bigHeight + rows * (smallHeight + gap) + gap;
  HDC screenDc = GetDC(nullptr);
  auto sheet = GdiSurface::CreateMemory(screenDc, sheetWidth, sheetHeight);
  ReleaseDC(nullptr, screenDc);
  sheet->FillSolid({0, 0, sheetWidth, sheetHeight}, RGB(0, 80, 0));

  LARGE_INTEGER start, rendered, scaled;
  QueryPerformanceCounter(&start);
  // Column is i % 14 and row i / 14, so picture 15 lands in column 1, row 1. Drawing each picture
  // for the first time includes its rendering.
  for (int i = 0; i < kPictureCount; ++i)
    DrawCardPicture(*sheet, gap + (i % columns) * (size.width + gap), gap + (i / columns) * (size.height + gap),
                    size.width, size.height, i);
  QueryPerformanceCounter(&rendered);
  // The renderings now exist, so this pass times the small draws, including each picture's one
  // scaling to the new size. It starts at bigHeight, below the large grid.
  for (int i = 0; i < kPictureCount; ++i)
    DrawCardPicture(*sheet, gap + (i % columns) * (smallWidth + gap),
                    bigHeight + gap + (i / columns) * (smallHeight + gap), smallWidth, smallHeight, i);
  QueryPerformanceCounter(&scaled);
  std::printf("pictures %dx%d: first draw of all 70 (rendering) %.1f ms, cached draws at %dx%d %.3f ms each\n",
              size.width, size.height, 1000 * Seconds(start, rendered), smallWidth, smallHeight,
              1000 * Seconds(rendered, scaled) / kPictureCount);
  return SaveBitmapAsPng(sheet->Bitmap(), argv[1]) ? 0 : 1;
}
