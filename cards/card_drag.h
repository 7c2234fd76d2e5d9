// Lifting cards, dragging their image with a save-under buffer, dropping them
// and flying them to their destination. Nothing here repaints the table.
#pragma once

#include "cards/card_table.h"
#include "platform/raster_surface.h"

// Builds the under-image and the card image for the n cards in region.dragStack.
void BuildDragImages(CardTable& table, CardRegion& region, int n);
void FreeDragImages(CardRegion& region);
// Moves the drag image from (dragX, dragY) to (nx, ny), restoring what it uncovers.
void MoveDragImage(CardRegion& region, RasterSurface& screen, int nx, int ny);
// Flies the drag image from (sx, sy) to the next fan position of target in 32-pixel steps.
void Fly(CardRegion& region, RasterSurface* screen, double sx, double sy, const CardRegion& target);

// Runs the press callback for the top n cards and lifts them when the drag rule allows,
// as if grabbed at (px, py); the mouse is not captured.
bool LiftCards(CardTable& table, CardRegion& region, int n, int px, int py);
// LiftCards for the cards under the pointer, with the mouse captured.
bool StartDrag(CardTable& table, CardRegion& region, int px, int py);
void DragTo(CardTable& table, CardRegion& region, int px, int py);
void Drop(CardTable& table, CardRegion& region, int px, int py);
// Drops the lifted cards, whose image lies at (left, top), on target (none: they go home).
void DropOnto(CardTable& table, CardRegion& region, CardRegion* target, int left, int top);
// Flies the lifted cards from where their image is back onto their own pile.
void ReturnDraggedCards(CardTable& table, CardRegion& region);
