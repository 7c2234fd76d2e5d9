/*
 * Keeps one pile's geometry, face flags and rules in step with its stack. Refresh is the hub: it
 * derives steps from the card count, then the extent from steps, then the face flags. SetStack and
 * Align call it themselves, while SetPosition, SetOffsets and SetCardsPerStep only store values,
 * so new offsets or cards per step take full effect at the next Refresh.
 */
#include "cards/card_region.h"

#include <algorithm>
#include <cstdlib>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "platform/window_system.h"

CardRegion::CardRegion(int id_, CardTable* table_, bool enabled_, int x_, int y_, int dx_, int dy_)
    : id(id_),
      table(table_),
      x(x_),
      y(y_),
      dx(dx_),
      dy(dy_),
      width(CardWidth),
      height(CardHeight),
      enabled(enabled_ ? 1 : 0),
      colour(table_->colour),
      backImage(table_->backImage) {}

void CardRegion::SetStack(const CardStack& cards) {
  stack = cards;
  Refresh();
}

int CardRegion::CardCount() const { return stack.count + (dragging ? dragStack.count : 0); }

void CardRegion::SetFaceMode(int mode, int param) {
  if (mode < 0 || mode > 4) return;
  faceMode = mode;
  faceParam = param;
  ApplyFaceRule();
}

int CardRegion::GetFaceMode(int* param) const {
  if (param) *param = faceParam;
  return faceMode;
}

void CardRegion::SetPosition(int newX, int newY) {
  x = newX;
  y = newY;
}

void CardRegion::SetOffsets(int newDx, int newDy) {
  dx = newDx;
  dy = newDy;
}

void CardRegion::SetAlignment(int xMode, int yMode, int xOffset, int yOffset) {
  xAlign = xMode;
  yAlign = yMode;
  xAlignOffset = xOffset;
  yAlignOffset = yOffset;
}

void CardRegion::Align(int areaWidth, int areaHeight) {
  Refresh();
  if (xAlign == kAlignFar) {
    x = xAlignOffset + areaWidth - CardWidth;
  } else if (xAlign == kAlignCentre) {
    x = xAlignOffset + (areaWidth - (width & ~1)) / 2;
    // x is the first card's left edge, which is the right end of a fan growing left. With cards
    // 120 wide, dx -20 and 3 steps, width is 160; in an area of 1200 with no align offset x
    // becomes 520 + 40, and Left() returns 520.
    if (dx < 0) x += width - CardWidth;
  }
  if (yAlign == kAlignFar) {
    y = yAlignOffset + areaHeight - CardHeight;
  } else if (yAlign == kAlignCentre) {
    y = yAlignOffset + (areaHeight - height) / 2;
    if (dy < 0) y += height - CardHeight;
  }
  Refresh();
}

void CardRegion::UpdateExtent() {
  // Without this test an empty pile, whose steps is 0, would come out one offset smaller than a
  // card.
  if (stack.count > 0) {
    width = CardWidth + (steps - 1) * std::abs(dx);
    height = CardHeight + (steps - 1) * std::abs(dy);
  } else {
    width = CardWidth;
    height = CardHeight;
  }
}

void CardRegion::Refresh() {
  // Rounds up, so a partly filled step counts: 7 cards at 3 per step make 3 steps.
  steps = stack.count > 0 ? (stack.count + cardsPerStep - 1) / cardsPerStep : 0;
  UpdateExtent();
  ApplyFaceRule();
}

int CardRegion::FaceFlagFor(int i, int count) const {
  // Mode 2 hides the lowest k cards and mode 3 shows only those: with faceParam 3 and 5 cards,
  // mode 2 turns slots 0 to 2 down and slots 3 and 4 up.
  const int k = std::min(faceParam, count);
  switch (faceMode) {
    case 0: return 1;
    case 1: return 0;
    case 2: return i < k ? 0 : 1;
    case 3: return i < k ? 1 : 0;
    default: return -1;
  }
}

void CardRegion::ApplyFaceRule() {
  for (int i = 0; i < stack.count; ++i) {
    const int flag = FaceFlagFor(i, stack.count);
    if (flag >= 0) stack.cards[i].faceUp = static_cast<uint8_t>(flag);
  }
}

void CardRegion::ApplyFaceRuleOnTop(CardStack& arriving) const {
  const int total = stack.count + arriving.count;
  for (int j = 0; j < arriving.count; ++j) {
    const int flag = FaceFlagFor(stack.count + j, total);
    if (flag >= 0) arriving.cards[j].faceUp = static_cast<uint8_t>(flag);
  }
}

bool CardRegion::SetCardsPerStep(int n) {
  if (n < 1) return false;
  cardsPerStep = n;
  return true;
}

void CardRegion::SetEmptyImage(int k) { emptyImage = (k == 0 || k == 1 || k == 66 || k == 67) ? k : 0; }

bool CardRegion::SetBackImage(int k) {
  if (k < kFirstSpecialPicture || k > kLastBackPicture) return false;
  backImage = k;
  return true;
}

bool CardRegion::SetDragRule(int rule, CanDragFn callback) {
  if (rule < kDragNever || rule > kDragAsk) return false;
  dragRule = rule;
  // Other rules leave the stored callback alone; kDragAsk with none given stores null, and CanDrag
  // then refuses.
  if (rule == kDragAsk) canDrag = callback;
  return true;
}

bool CardRegion::SetDropRule(int rule, CanDropFn callback) {
  if (rule < kDropNever || rule > kDropAsk) return false;
  dropRule = rule;
  if (rule == kDropAsk) canDrop = callback;
  return true;
}

namespace {
// The region's lock is only ever tried and released at once; on the one UI
// thread it is always free.
bool LockIsFree(std::mutex& lock) {
  if (!lock.try_lock()) return false;
  lock.unlock();
  return true;
}
}  // namespace

bool CardRegion::CanDrag(int n) {
  // A pile with several cards per step gives up only single cards, whatever its rule.
  if (n < 1 || (cardsPerStep > 1 && n > 1)) return false;
  if (!LockIsFree(lock)) return false;
  switch (dragRule) {
    case kDragOneCard: return n == 1;
    case kDragAny: return true;
    case kDragAsk: return canDrag && canDrag(*this, n);
    default: return false;
  }
}

bool CardRegion::CanDrop(CardStack* arriving) {
  if (!LockIsFree(lock)) return false;
  switch (dropRule) {
    case kDropAlways: return true;
    case kDropAsk: return canDrop && canDrop(*this, arriving);
    default: return false;
  }
}

void CardRegion::Flash(int toggles, int periodMs) {
  if (toggles <= 0) return;
  flashCount = toggles;
  flashPhase = 0;
  flashTimer = static_cast<intptr_t>(Identity());
  System().startTimer(table->window, Identity(), static_cast<uint32_t>(periodMs));
  System().repaint(table->window);
}

void CardRegion::FlashTick() {
  // A tick that comes after the stop is dropped; it would take flashCount below 0, and
  // ShowsAsEmpty tests for nonzero.
  if (flashTimer == -1) return;
  flashPhase = flashPhase ? 0 : 1;
  if (--flashCount == 0) {
    System().stopTimer(table->window, Identity());
    flashTimer = -1;
    flashPhase = 1;
  }
  System().repaint(table->window);
}

bool CardRegion::HitTest(int px, int py) const {
  if (!enabled) return false;
  const int left = Left(), top = Top();
  return px >= left && px < left + width && py >= top && py < top + height;
}

namespace {
// Index of the fan step under the pointer along one axis (see CardsFromPoint).
int StepIndex(int r, int offset, int extent, int cardExtent, int count) {
  if (offset > 0) return r < extent - cardExtent ? r / offset : count - 1;
  if (offset == 0) return count - 1;
  return r >= cardExtent ? (r - cardExtent) / offset + count - 2 : count - 1;
}
}  // namespace

int CardRegion::CardsFromPoint(int px, int py) const {
  if (stack.count == 0) return 0;
  const int rx = px - Left();
  const int ry = py - Top();
  const int iy = StepIndex(ry, dy, height, CardHeight, stack.count);
  const int ix = StepIndex(rx, dx, width, CardWidth, stack.count);
  // An axis without offset answers with the top card, so min lets the fanned axis decide.
  return stack.count - std::min(ix, iy);
}

int CardRegion::OverlapPercent(int left, int top, int w, int h) const {
  const int64_t ix0 = std::max<int64_t>(left, x), iy0 = std::max<int64_t>(top, y);
  const int64_t ix1 = std::min<int64_t>(int64_t{left} + w, int64_t{x} + width);
  const int64_t iy1 = std::min<int64_t>(int64_t{top} + h, int64_t{y} + height);
  if (ix1 <= ix0 || iy1 <= iy0) return 0;
  const int64_t area = (ix1 - ix0) * (iy1 - iy0);
  const int64_t total = int64_t{width} * height;
  if (total <= 0) return 0;
  // Fixed point with 16 fraction bits, rounded down twice: a third of the region gives 21845, then
  // 33. The product needs 64 bits, as an area of 32768 would already overflow a signed 32-bit
  // value.
  const int64_t q = (area * 65536) / total;
  return static_cast<int>((q * 100) / 65536);
}
