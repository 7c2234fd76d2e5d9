// The card table: its ordered list of regions (painting order; hit-testing runs
// it backwards), the back picture and the table colour. The window that paints
// it is attached once it exists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/card_region.h"
#include "platform/window_system.h"

constexpr int kMaxRegions = 32;
constexpr int kDefaultBackPicture = 53;
constexpr uint32_t kTableGreen = 0x00005000;  // RGB(0, 80, 0) as a COLORREF

struct CardTable {
  std::vector<std::unique_ptr<CardRegion>> regions;  // owned, in creation order
  int32_t backImage = kDefaultBackPicture;
  uint32_t colour = kTableGreen;
  WindowHandle window = nullptr;  // the table window, once created

  CardRegion* AddRegion(int id, bool enabled, int x, int y, int dx, int dy);
  void SetBackImage(int k);
  CardRegion* FindDropTarget(int left, int top, int w, int h) const;
  void ClearAllRegions();
  void Repaint() const;
  CardRegion* FindRegion(int id) const;
};

// The program's one table.
CardTable& TheTable();
// Drops every region and restores the defaults (tests and shutdown).
void ResetTable();
