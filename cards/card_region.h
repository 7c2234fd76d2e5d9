// One pile on the table: its place, fan, face rule, empty mark, drag and drop
// rules and the game's callbacks. The framework knows no card game.
#pragma once

#include <cstdint>
#include <mutex>

#include "cards/card.h"
#include "platform/raster_surface.h"

struct CardTable;
struct CardRegion;

using CanDragFn = bool (*)(CardRegion& region, int n);
using CanDropFn = bool (*)(CardRegion& region, CardStack* arriving);
using MouseFn = bool (*)(CardRegion& region, int n);
using AutoMoveFilterFn = bool (*)(CardRegion& region);
using CardsAddedFn = void (*)(CardRegion& region, CardStack* own);
using CardsRemovedFn = void (*)(CardRegion& region, int removed);

enum AlignMode { kAlignNone = 0, kAlignFar = 1, kAlignCentre = 2 };
enum DragRule { kDragNever = 0, kDragOneCard = 1, kDragAny = 2, kDragAsk = 3 };
enum DropRule { kDropNever = 0, kDropAlways = 1, kDropAsk = 2 };

constexpr int kFirstSpecialPicture = 52;  // the empty-pile mark
constexpr int kLastBackPicture = 68;

struct CardRegion {
  CardRegion(int id, CardTable* table, bool enabled, int x, int y, int dx, int dy);
  CardRegion(const CardRegion&) = delete;
  CardRegion& operator=(const CardRegion&) = delete;

  int32_t id;
  CardTable* table;  // not owned; the table owns the region
  CardStack stack;
  CardStack dragStack;
  uint8_t dragging = 0;
  int32_t x, y;
  int32_t dx, dy;
  int32_t width, height;
  int32_t xAlign = kAlignNone, yAlign = kAlignNone;
  int32_t xAlignOffset = 0, yAlignOffset = 0;
  int32_t grabCount = 0;
  int32_t grabOffsetX = 0, grabOffsetY = 0;
  int32_t dragX = 0, dragY = 0;
  int32_t dragWidth = 0, dragHeight = 0;
  int32_t steps = 0;
  int32_t cardsPerStep = 1;
  uint8_t enabled;
  int32_t flashCount = 0;
  uint8_t flashPhase = 0;
  intptr_t flashTimer = -1;
  uint32_t colour;
  int32_t emptyImage = 1;
  int32_t faceMode = 0;
  int32_t faceParam = 0;
  int32_t backImage;
  int32_t dragRule = kDragAny;
  int32_t dropRule = kDropAlways;
  CanDragFn canDrag = nullptr;
  CanDropFn canDrop = nullptr;
  MouseFn onMouseDown = nullptr;
  MouseFn onMouseUp = nullptr;
  MouseFn onDoubleClick = nullptr;
  AutoMoveFilterFn autoMoveFilter = nullptr;
  CardsAddedFn onCardsAdded = nullptr;
  CardsRemovedFn onCardsRemoved = nullptr;
  std::mutex lock;
  // The drag images, alive only while cards of this region are dragged or flown:
  // the table pixels under the lifted cards, and the lifted cards themselves.
  std::unique_ptr<RasterSurface> underImage;
  std::unique_ptr<RasterSurface> cardImage;

  void SetStack(const CardStack& cards);
  int CardCount() const;
  void SetFaceMode(int mode, int param);
  // Gives arriving cards the face flags this region's face rule will give them on top of its cards.
  void ApplyFaceRuleOnTop(CardStack& arriving) const;
  int GetFaceMode(int* param) const;
  void SetPosition(int newX, int newY);
  void SetOffsets(int newDx, int newDy);
  void SetAlignment(int xMode, int yMode, int xOffset, int yOffset);
  void Align(int areaWidth, int areaHeight);
  void UpdateExtent();
  void Refresh();
  bool SetCardsPerStep(int n);
  void SetEmptyImage(int k);
  bool SetBackImage(int k);
  bool SetDragRule(int rule, CanDragFn callback = nullptr);
  bool SetDropRule(int rule, CanDropFn callback = nullptr);
  void SetOnMouseDown(MouseFn callback) { onMouseDown = callback; }
  void SetOnMouseUp(MouseFn callback) { onMouseUp = callback; }
  void SetOnDoubleClick(MouseFn callback) { onDoubleClick = callback; }
  void SetAutoMoveFilter(AutoMoveFilterFn callback) { autoMoveFilter = callback; }
  void SetOnCardsAdded(CardsAddedFn callback) { onCardsAdded = callback; }
  void SetOnCardsRemoved(CardsRemovedFn callback) { onCardsRemoved = callback; }
  int GetId() const { return id; }
  bool IsEnabled() const { return enabled != 0; }
  // The picture a card of this region shows: its face, or the region's back.
  int PictureOf(const Card& card) const { return card.faceUp ? card.value : backImage; }

  bool CanDrag(int n);
  bool CanDrop(CardStack* arriving);
  void Flash(int toggles, int periodMs);
  // One tick of the flash timer, delivered by the table window.
  void FlashTick();
  // While flashing in the empty phase the region is painted as if it were empty.
  bool ShowsAsEmpty() const { return flashCount != 0 && flashPhase == 0; }
  bool HitTest(int px, int py) const;
  int CardsFromPoint(int px, int py) const;
  int OverlapPercent(int left, int top, int w, int h) const;

  // Top-left corner of the fan (the fan may grow left or up).
  // An empty pile lies at (x, y).
  int Left() const { return dx < 0 && steps > 1 ? x + dx * (steps - 1) : x; }
  int Top() const { return dy < 0 && steps > 1 ? y + dy * (steps - 1) : y; }
  // The identity used as the flash timer's id.
  uintptr_t Identity() const { return reinterpret_cast<uintptr_t>(this); }

 private:
  void ApplyFaceRule();
  // The face flag the rule gives slot i of a stack of count cards; -1 leaves it as it is.
  int FaceFlagFor(int i, int count) const;
};
