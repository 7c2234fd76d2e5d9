// The card table: its ordered list of regions (painting order; hit-testing runs
// it backwards), the back picture and the table colour. The window that paints
// it is attached once it exists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/card_region.h"
#include "platform/raster_surface.h"
#include "platform/window_system.h"

constexpr int kMaxRegions = 32;

// Called around the painting of the regions, on the off-screen surface; this
// program leaves both empty, a variant of the table may draw its own marks.
struct TablePaintHooks {
  void (*beforePaint)(RasterSurface& surface) = nullptr;
  void (*afterPaint)(RasterSurface& surface) = nullptr;
};
constexpr int kDefaultBackPicture = 53;
constexpr uint32_t kTableGreen = 0x00005000;  // RGB(0, 80, 0) as a COLORREF

struct CardTable {
  TablePaintHooks hooks;
  std::vector<std::unique_ptr<CardRegion>> regions;  // owned, in creation order
  int32_t backImage = kDefaultBackPicture;
  uint32_t colour = kTableGreen;
  WindowHandle window = nullptr;  // the table window, once created
  int32_t clientWidth = 0, clientHeight = 0;
  BrushHandle backgroundBrush = nullptr;  // not owned: the theme keeps it; null paints the colour
  int32_t moveCounter = 0;                // raised by every programmatic move

  CardRegion* AddRegion(int id, bool enabled, int x, int y, int dx, int dy);
  void SetBackImage(int k);
  CardRegion* FindDropTarget(int left, int top, int w, int h) const;
  void ClearAllRegions();
  void Repaint() const;
  CardRegion* FindRegion(int id) const;
  void SetBackgroundBrush(BrushHandle brush) { backgroundBrush = brush; }
  // Card size from the playfield (a tenth of its width, 1.44 times as high), then align every region.
  void SetCardSizeFromPlayfield(int areaWidth, int areaHeight);
  // The size message: remember the client size and align every region to it.
  void OnSize(int width, int height);
};

// The program's one table.
CardTable& TheTable();
// Drops every region and restores the defaults (tests and shutdown).
void ResetTable();
