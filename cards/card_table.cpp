/*
 * Creates and owns the regions, and passes the back picture, card size and window size on to them.
 * Regions live behind unique_ptr, so pointers from AddRegion survive growth of the list and end
 * with ResetTable. New pictures and sizes are stored without a repaint, while ClearAllRegions asks
 * for one itself.
 */
#include "cards/card_table.h"

#include "cards/card_size.h"
#include "cards/keyboard/keyboard_cursor.h"

CardRegion* CardTable::AddRegion(int id, bool enabled, int x, int y, int dx, int dy) {
  if (regions.size() >= kMaxRegions) return nullptr;
  regions.push_back(std::make_unique<CardRegion>(id, this, enabled, x, y, dx, dy));
  return regions.back().get();
}

void CardTable::SetBackImage(int k) {
  if (k < kFirstSpecialPicture || k > kLastBackPicture) return;
  backImage = k;
  for (auto& region : regions) region->SetBackImage(k);
}

CardRegion* CardTable::FindDropTarget(int left, int top, int w, int h) const {
  int best = 0;
  CardRegion* choice = nullptr;
  for (auto& region : regions) {
    const int p = region->OverlapPercent(left, top, w, h);
    // Strictly greater: on a tie the earlier region wins, and an overlap below one percent is no
    // target.
    if (p > best && region->IsEnabled()) {
      best = p;
      choice = region.get();
    }
  }
  return choice;
}

void CardTable::ClearAllRegions() {
  for (auto& region : regions) {
    region->stack.Clear();
    region->Refresh();
  }
  Repaint();
}

void CardTable::SetCardSizeFromPlayfield(int areaWidth, int areaHeight) {
  // Both results are cut to whole pixels, 1234 giving 123 by 177, and must be set before Align,
  // which reads them.
  CardWidth = static_cast<int>(areaWidth * 0.1);
  CardHeight = static_cast<int>(CardWidth * 1.44);
  for (auto& region : regions) region->Align(areaWidth, areaHeight);
}

void CardTable::OnSize(int width, int height) {
  clientWidth = width;
  clientHeight = height;
  for (auto& region : regions) region->Align(width, height);
}

void CardTable::Repaint() const { System().repaint(window); }

CardRegion* CardTable::FindRegion(int id) const {
  for (auto& region : regions)
    if (region->id == id) return region.get();
  return nullptr;
}

CardTable& TheTable() {
  static CardTable table;
  return table;
}

void ResetTable() {
  ResetKeyboardCursor();  // it may point at a region about to go
  TheTable() = CardTable();
}
