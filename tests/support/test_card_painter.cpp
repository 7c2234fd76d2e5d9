/*
 * Paints cards pixel by pixel with colours computed from picture and position, so a test can work
 * out the expected colour with TestCardPixel.
 */
#include "tests/support/test_card_painter.h"

#include "cards/table_hooks.h"

namespace {
bool InCorner(int rx, int ry, int w, int h) {
  // Distance to the nearer side, capped at 2: at width 71, column 70 gives 0 and column 69 gives
  // 1.
  const int cx = rx < 2 ? rx : (rx >= w - 2 ? w - 1 - rx : 2);
  const int cy = ry < 2 ? ry : (ry >= h - 2 ? h - 1 - ry : 2);
  return cx + cy < 2;  // (0,0), (1,0) and (0,1) of each corner
}
}  // namespace

uint32_t TestCardPixel(int picture, int rx, int ry) {
  // Row 2, column 5 gives 267. Places stay distinct for cards up to 131 pixels wide while the
  // number fits 16 bits.
  return (static_cast<uint32_t>(picture) << 16) | static_cast<uint32_t>((ry * 131 + rx) & 0xFFFF);
}

void PaintTestCard(RasterSurface& surface, int x, int y, int width, int height, int picture) {
  for (int ry = 0; ry < height; ++ry)
    for (int rx = 0; rx < width; ++rx) {
      if (InCorner(rx, ry, width, height)) continue;
      surface.FillSolid({x + rx, y + ry, x + rx + 1, y + ry + 1}, TestCardPixel(picture, rx, ry));
    }
}

void InstallTestCardPainter() { InstallTableHooks({PaintTestCard, nullptr}); }
