// The table window's mouse messages, in client coordinates.
#pragma once

#include "cards/card_table.h"

void OnTableLeftButtonDown(CardTable& table, int px, int py);
void OnTableMouseMove(CardTable& table, int px, int py);
void OnTableLeftButtonUp(CardTable& table, int px, int py);
void OnTableLeftDoubleClick(CardTable& table, int px, int py);
// The region whose cards are being dragged, or null.
CardRegion* PressedRegion();
// Cards are lifted and follow the pointer.
bool DragInProgress();
// Sends lifted cards home, as a refused drop would: when the capture is lost, or
// before anything else (a command, another press) changes the piles under them.
void CancelDrag(CardTable& table);
// The topmost region under the point (regions are tested last to first).
CardRegion* HitRegion(const CardTable& table, int px, int py);
