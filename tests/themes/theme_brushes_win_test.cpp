/*
 * Builds the table and tinted brushes for several themes and checks them by painting with them
 * into small memory bitmaps. It also covers the change hook, the skipping of repeated builds,
 * pictures begun ahead of time and the alignment of patterns. Theme, random generator, hook and
 * brushes are shared state, so the brush tests release first, set the theme or seed next, then
 * build, and put everything back at the end.
 */
#include "themes/theme_brushes_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "cards/shared_random.h"
#include "themes/table_theme.h"
#include "themes/theme_paint_win.h"

namespace {

// The hook is a plain function without a context argument, so what it receives is kept here.
int themeChanges = 0;
HBRUSH handedTable = nullptr, handedTinted = nullptr;

void RecordThemeChange(HBRUSH table, HBRUSH tinted) {
  ++themeChanges;
  handedTable = table;
  handedTinted = tinted;
}

// The colour a brush paints at (0, 0) of a small memory surface, as 0x00RRGGBB.
uint32_t PaintedBy(HBRUSH brush) {
  BITMAPINFO info = {};
  // The negative height puts the top row first in memory, so the first value is the pixel at (0,
  // 0).
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP surface = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, surface);
  RECT all = {0, 0, 4, 4};
  FillRect(dc, &all, brush);
  // Drawing calls may be batched; the bits must not be read before they have been carried out.
  GdiFlush();
  // The top byte of each pixel is unused and is masked out so that it cannot upset the comparison.
  const uint32_t pixel = *static_cast<uint32_t*>(bits) & 0x00FFFFFF;
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(surface);
  return pixel;
}

// Handles the channels one by one because the first colour has red in its high byte while a
// COLORREF has it in the low one. For 0x004400 and a menu green of 240, green becomes (68 + 240) /
// 2 = 154.
uint32_t HalfWay(uint32_t rgb, COLORREF menu) {
  const uint32_t r = (((rgb >> 16) & 0xFF) + GetRValue(menu)) / 2, g = (((rgb >> 8) & 0xFF) + GetGValue(menu)) / 2,
                 b = ((rgb & 0xFF) + GetBValue(menu)) / 2;
  return r << 16 | g << 8 | b;
}

TEST(ThemeBrushes, BuildPaintsTheThemeAndSkipsARepeat) {
  // Brushes left from an earlier test could make the first build count as a repeat and be skipped.
  ReleaseThemeBrushes();
  SetThemeChangedHook(RecordThemeChange);
  themeChanges = 0;
  const COLORREF menu = GetSysColor(COLOR_MENU);
  struct Case {
    int theme;
    uint32_t table;
  } cases[] = {{kDarkTheme, 0x000000}, {kLightTheme, 0xFFFFFF}, {7, 0x004400}};
  int expectedChanges = 0;
  for (const Case& c : cases) {
    m_theme = c.theme;
    BuildThemeBrushes();
    // The expected count rises by one per theme, so a hook called twice fails as surely as one not
    // called.
    ASSERT_EQ(themeChanges, ++expectedChanges);
    ASSERT_NE(TableBrush(), nullptr);
    ASSERT_NE(TintedBrush(), nullptr);
    EXPECT_EQ(handedTable, TableBrush());
    EXPECT_EQ(handedTinted, TintedBrush());
    EXPECT_EQ(PaintedBy(TableBrush()), c.table) << c.theme;
    EXPECT_EQ(PaintedBy(TintedBrush()), HalfWay(c.table, menu)) << c.theme;
    BITMAP picture = {};
    ASSERT_TRUE(GetObjectW(ThemeBitmap(), sizeof(picture), &picture));
    EXPECT_EQ(picture.bmWidth, 64);
    BuildThemeBrushes();  // the same theme again: nothing is built or handed on
    EXPECT_EQ(themeChanges, expectedChanges);
  }
  // The hook is taken out before the release, so nothing later reports to this test's recorder.
  SetThemeChangedHook(nullptr);
  ReleaseThemeBrushes();
  m_theme = 0;
}

// Mixes in every byte of the picture in order, row padding included, so a single changed pixel
// shows. Returns 0 when there is no bitmap or its bits cannot be reached directly.
uint64_t ThemeBitmapChecksum() {
  BITMAP picture = {};
  if (!GetObjectW(ThemeBitmap(), sizeof(picture), &picture) || !picture.bmBits) return 0;
  uint64_t h = 0xcbf29ce484222325u;
  const auto* bytes = static_cast<const uint8_t*>(picture.bmBits);
  for (int i = 0; i < picture.bmWidthBytes * picture.bmHeight; ++i) h = (h ^ bytes[i]) * 0x100000001b3u;
  return h;
}

TEST(ThemeBrushes, APictureBegunAheadIsTheOneBuiltThenAndThere) {
  ReleaseThemeBrushes();
  m_theme = 1;  // draws its plasma seed and its noise from the shared generator
  // The reference run: seed, build on the spot, then note the picture, the tint and where the
  // generator ended up.
  SeedRandom(31337);
  BuildThemeBrushes();
  const uint64_t builtHere = ThemeBitmapChecksum();
  const uint32_t tintedHere = PaintedBy(TintedBrush());
  const uint32_t after = RandomState();
  ReleaseThemeBrushes();

  SeedRandom(31337);
  BeginBuildingThemeBrushes();
  EXPECT_EQ(RandomState(), after) << "the generator moves on as if the picture were drawn";
  // Moves the shared generator while the picture may still be in progress; the result must not
  // depend on it.
  NextRandom();  // the drawing thread goes on drawing meanwhile
  BuildThemeBrushes();
  // Without this, two missing pictures would both give 0 and pass as equal.
  EXPECT_NE(builtHere, 0u);
  EXPECT_EQ(ThemeBitmapChecksum(), builtHere);
  EXPECT_EQ(PaintedBy(TintedBrush()), tintedHere);

  // Begun for one theme, built for another: the other is built.
  ReleaseThemeBrushes();
  // Still begun for theme 1; the change on the next line must make that picture unusable, so plain
  // white is expected.
  BeginBuildingThemeBrushes();
  m_theme = kLightTheme;
  BuildThemeBrushes();
  EXPECT_EQ(PaintedBy(TableBrush()), 0xFFFFFFu);
  ReleaseThemeBrushes();
  m_theme = 0;
}

TEST(FillAligned, PatternStartsAtTheMainWindowsOrigin) {
  // A 4 x 4 pattern whose every pixel differs, painted into a surface lying
  // at (1, 2) inside the main window: its (0, 0) shows pattern pixel (1, 2).
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, -4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* patternBits = nullptr;
  HBITMAP pattern = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &patternBits, nullptr, 0);
  // Pixel i holds 0x010203 times i + 1. The largest factor is 16, giving 0x102030, so no channel
  // spills into the next and all values differ.
  for (int i = 0; i < 16; ++i) static_cast<uint32_t*>(patternBits)[i] = 0x010203u * (i + 1);
  HBRUSH brush = CreatePatternBrush(pattern);
  void* bits = nullptr;
  HBITMAP surface = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, surface);
  const RECT all = {0, 0, 4, 4};
  EXPECT_TRUE(FillAligned(dc, all, brush, POINT{1, 2}));
  GdiFlush();
  const uint32_t* painted = static_cast<uint32_t*>(bits);
  // Pattern pixel (1, 2) has index 2 * 4 + 1 = 9, so the factor is 10 and the colour 0x0A141E.
  EXPECT_EQ(painted[0] & 0xFFFFFF, 0x010203u * (2 * 4 + 1 + 1));
  // Surface column 3 is window column 1 + 3 = 4, which wraps to 0. The index is 8 and the factor
  // 9.
  EXPECT_EQ(painted[3] & 0xFFFFFF, 0x010203u * (2 * 4 + 0 + 1));  // wraps to pattern column 0
  // A missing brush is reported by the return value.
  EXPECT_FALSE(FillAligned(dc, all, nullptr, POINT{0, 0}));
  // The surface has to leave the context before it can be deleted.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(surface);
  DeleteObject(brush);
  DeleteObject(pattern);
}

}  // namespace
