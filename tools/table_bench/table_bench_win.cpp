// Timings of the drawing paths under the real GDI and GDI+: rendering all card
// pictures, one cached card draw, one full table paint and one drag step at
// 1920 x 1000. Prints one line per figure.
#include <windows.h>

#include <cstdio>

#include "artwork/artwork_blobs.h"
#include "cards/card_drag.h"
#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/playfield.h"
#include "cards/shared_random.h"
#include "cards/table_hooks.h"
#include "cards/table_paint.h"
#include "game/klondike_game.h"
#include "graphics/pictures/artwork_images.h"
#include "graphics/pictures/card_graphics_win.h"
#include "graphics/pictures/card_pictures.h"
#include "graphics/ppmd/decompress_artwork.h"
#include "graphics/svg/svg_image.h"
#include "i18n/localization_win.h"
#include "platform/win32/gdi_surface_win.h"
#include "platform/win32/gdiplus_canvas_win.h"
#include "platform/win32/window_system_win.h"
#include "themes/table_theme.h"
#include "themes/theme_brushes_win.h"

namespace {

// Milliseconds from the performance counter; only differences between two calls mean anything.
double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Mean milliseconds per call over all repeats. The call receives its index, so it can vary
// position or picture.
template <typename F>
double TimePerCall(int repeats, F call) {
  const double start = Now();
  for (int i = 0; i < repeats; ++i) call(i);
  return (Now() - start) / repeats;
}

// Clears the pictures before each of the two rounds, so neither profits from the other. The first
// figure also contains drawing every picture at 60 by 60, while the second covers only the
// preparation. The 70 in the printed text is fixed and has to follow kPictureCount by hand.
void RenderAll(int width, int height) {
  ResetCardPictures();
  InitCardPictures(width, height);
  HDC screen = GetDC(nullptr);
  auto target = GdiSurface::CreateMemory(screen, 64, 64);
  ReleaseDC(nullptr, screen);
  const double start = Now();
  for (int i = 0; i < kPictureCount; ++i) DrawCardPicture(*target, 0, 0, 60, 60, i);
  std::printf("render all 70 pictures at %dx%d one by one: %.1f ms\n", width, height, Now() - start);
  ResetCardPictures();
  InitCardPictures(width, height);
  int all[kPictureCount];
  for (int i = 0; i < kPictureCount; ++i) all[i] = i;
  const double together = Now();
  PreparePictures(all, kPictureCount, width, height);
  std::printf("render all 70 pictures at %dx%d together: %.1f ms\n", width, height, Now() - together);
}

// The start-up path of the game up to its first table paint at 1024 x 600:
// the text archive, the card graphics with the artwork, the theme, the deal and the paint.
void TimeStartUp() {
  // The first loop times decompression alone and the second decompression plus parsing, so the
  // difference between the two figures is roughly the parsing.
  const double decodeStart = Now();
  for (int i = 0; i < quen::kArtworkBlobCount; ++i)
    quen::DecompressArtwork(quen::kArtworkBlobs[i].bytes, static_cast<uint32_t>(quen::kArtworkBlobs[i].count));
  std::printf("decompressing the 16 artwork blobs: %.1f ms\n", Now() - decodeStart);
  const double parseStart = Now();
  for (int i = 0; i < quen::kArtworkBlobCount; ++i) {
    quen::ArtworkText text =
        quen::DecompressArtwork(quen::kArtworkBlobs[i].bytes, static_cast<uint32_t>(quen::kArtworkBlobs[i].count));
    ParseSvg(text.text.get(), "px", 96);
  }
  std::printf("decompressing and parsing them: %.1f ms\n", Now() - parseStart);
  // From here each time stamp closes one phase and opens the next, so the printed parts add up to
  // the total.
  const double start = Now();
  LoadLanguageArchive();
  SelectLanguageFromSystem();
  const double archive = Now();
  // The backend has to be in place before Graphics() is used below.
  InstallGdiplusBackend();
  {  // the first bitmap, canvas and image draw set up the drawing library itself
    auto first = Graphics().createBitmap(8, 8);
    auto second = Graphics().createBitmap(8, 8);
    Graphics().canvasOnBitmap(*first)->DrawBitmapInt(*second, 0, 0, 8, 8);
  }
  const double gdiplus = Now();
  InitCardGraphics();
  const double graphics = Now();
  m_theme = 0;
  // The brushes are built from m_theme, so it is set first, and TableBrush is fetched only after
  // the build.
  BuildThemeBrushes();
  TheTable().SetBackgroundBrush(TableBrush());
  const double theme = Now();
  SeedRandom(GetTickCount());
  CreatePiles();
  // The playfield, the table and the frame all use 1008 by 522; the three must agree for the paint
  // to cover the whole table.
  const PixelRect field = FitPlayfield(1008, 522, kPlayfieldAspect);
  TheTable().SetCardSizeFromPlayfield(field.Width(), field.Height());
  LayOutPiles();
  TheTable().OnSize(1008, 522);
  NewDeal();
  HDC screen = GetDC(nullptr);
  auto frame = GdiSurface::CreateMemory(screen, 1008, 522);
  ReleaseDC(nullptr, screen);
  PaintAll(TheTable(), *frame);
  const double painted = Now();
  std::printf(
      "start-up to the first paint: %.1f ms (archive %.1f, GDI+ start and first use %.1f, artwork and picture table "
      "%.1f, "
      "theme %.1f, deal and first paint %.1f)\n",
      painted - start, archive - start, gdiplus - archive, graphics - gdiplus, theme - graphics, painted - theme);
  // wmain sets up piles and a deal of its own later, so this table, game and brush are dropped
  // here.
  ResetTable();
  ResetGame();
  TheTable().SetBackgroundBrush(nullptr);
}

// What a player waits for after a resize that changes the card size, a theme
// change and a card-back change: the work and the repainted table.
void TimeRepaints(GdiSurface& window, int width, int height) {
  const double resizeStart = Now();
  // From 1920 by 1000 this fits the playfield into 1600 by 900. Only the cards shrink; the surface
  // being painted keeps its full size.
  const PixelRect smaller = FitPlayfield(width - 320, height - 100, kPlayfieldAspect);
  TheTable().SetCardSizeFromPlayfield(smaller.Width(), smaller.Height());
  LayOutPiles();
  PaintAll(TheTable(), window);
  std::printf("resize to a new card size (%dx%d) and repaint: %.1f ms\n", CardWidth, CardHeight, Now() - resizeStart);
  double slowest = 0;
  int slowestTheme = 0;
  for (int theme = 0; theme < 11; ++theme) {
    const double start = Now();
    // Same order as at start-up: theme number, brushes, then the table's background. The loop
    // leaves theme 10 in force, so the card back below is timed under that theme.
    m_theme = theme;
    BuildThemeBrushes();
    TheTable().SetBackgroundBrush(TableBrush());
    PaintAll(TheTable(), window);
    const double took = Now() - start;
    std::printf("theme %d change and repaint: %.1f ms\n", theme, took);
    // Starting from 0 lets the first theme that takes measurable time become the first slowest
    // one; on a tie the earlier theme stays.
    if (took > slowest) slowest = took, slowestTheme = theme;
  }
  std::printf("slowest theme change and repaint: theme %d, %.1f ms\n", slowestTheme, slowest);
  const double backStart = Now();
  TheTable().SetBackImage(54);
  PaintAll(TheTable(), window);
  std::printf("card back change and repaint: %.1f ms\n", Now() - backStart);
}

}  // namespace

int wmain() {
  // The window system and the table's picture hooks are installed before TimeStartUp, which
  // already paints a table.
  InstallWin32WindowSystem();
  InstallTableHooks({.drawCardPicture = DrawCardPicture, .preparePictures = PreparePictures});
  // Runs before the other measurements so that its figures include the first use of the drawing
  // library, which is already set up for everything after it.
  TimeStartUp();
  UseEmbeddedArtwork();
  RenderAll(240, 345);
  RenderAll(480, 691);
  // The last RenderAll leaves the pictures set up at 480 by 691; the draws below expect 240 by
  // 345.
  ResetCardPictures();
  InitCardPictures(240, 345);

  const int width = 1920, height = 1000;
  HDC screen = GetDC(nullptr);
  auto window = GdiSurface::CreateMemory(screen, width, height);  // the paint's off-screen bitmap
  ReleaseDC(nullptr, screen);
  // A real window for the drag, which draws straight onto the window's context.
  HWND dragWindow = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
  TheTable().window = dragWindow;
  for (int i = 0; i < 52; ++i) DrawCardPicture(*window, 0, 300, 165, 237, i);  // render and scale once
  // 208 calls draw each of the 52 faces four times, all of them already scaled by the loop above.
  const double cached = TimePerCall(208, [&](int i) { DrawCardPicture(*window, i % 1700, 300, 165, 237, i % 52); });
  std::printf("cached DrawCardPicture of a face at 165x237: %.3f ms\n", cached);
  const double back = TimePerCall(20, [&](int i) { DrawCardPicture(*window, i * 50, 300, 165, 237, 53); });
  std::printf("cached DrawCardPicture of a back at 165x237: %.3f ms\n", back);
  // 240 by 345 is the size given to InitCardPictures, so this draw needs no scaling, unlike the
  // 165 by 237 one before it.
  const double same = TimePerCall(20, [&](int i) { DrawCardPicture(*window, i * 50, 300, 240, 345, 53); });
  std::printf("cached DrawCardPicture of a back at its own size: %.3f ms\n", same);

  // A fixed seed, where TimeStartUp takes one from the clock.
  SeedRandom(1);
  CreatePiles();
  const PixelRect field = FitPlayfield(width, height, kPlayfieldAspect);
  // The card size comes before the layout, and the piles are laid out before the deal, as in
  // TimeStartUp.
  TheTable().SetCardSizeFromPlayfield(field.Width(), field.Height());
  LayOutPiles();
  TheTable().OnSize(width, height);
  NewDeal();
  const double paint = TimePerCall(20, [&](int) { PaintAll(TheTable(), *window); });
  std::printf("full table paint at %dx%d (28 + 4 + 1 cards): %.2f ms\n", width, height, paint);
  // Leaves the table at the smaller card size, so the drag below moves cards of that size.
  TimeRepaints(*window, width, height);

  // The seventh tableau pile is dealt seven cards. Taking three leaves four, so the dragged stack
  // starts four card steps below the top of the pile, where those cards lay.
  CardRegion& pile = *game.tableau[6];
  pile.dragStack = pile.stack.TakeTop(3);
  BuildDragImages(TheTable(), pile, 3);
  pile.dragX = pile.x;
  pile.dragY = pile.y + 4 * pile.dy;
  auto onWindow = GdiSurface::ForWindow(dragWindow);
  // Each step moves 7 pixels right and 5 down, wrapping round within x 200 to 1699 and y 100 to
  // 699. The first call jumps from the pile to 200, 100.
  const double step =
      TimePerCall(500, [&](int i) { MoveDragImage(pile, *onWindow, 200 + (i * 7) % 1500, 100 + (i * 5) % 600); });
  std::printf("one drag step (restore, save, draw) of 3 cards: %.3f ms\n", step);
  FreeDragImages(pile);
  // The surface belongs to the window, so it is released before the window is destroyed.
  onWindow.reset();
  DestroyWindow(dragWindow);
  return 0;
}
