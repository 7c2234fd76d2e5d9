// Playing from the keyboard: a cursor on one pile (and, in a fan, on one of its
// face-up cards), the cards it has picked up, and the focus frame that shows it.
// Picking up and dropping go through the same lift, rules and drop as the mouse.
#pragma once

#include "cards/card_table.h"
#include "platform/raster_surface.h"

enum class CursorKey {
  kLeft,
  kRight,
  kUp,
  kDown,
  kNextPile,
  kPreviousPile,
  kPickOrDrop,    // Space or Enter
  kPutBack,       // Esc: only while cards are picked up
  kToFoundation,  // the double-click's twin
};

struct KeyboardCursor {
  int pile = 0;   // index into the table's regions
  int card = -1;  // stack index of the card under the cursor; -1 for the top card
  bool shown = false;
  CardRegion* lifted = nullptr;  // the region whose cards the keyboard picked up
};

// Told each time the cursor lands on another pile (the accessibility focus).
struct KeyboardHooks {
  void (*cursorMoved)(int pile) = nullptr;
};
void InstallKeyboardHooks(const KeyboardHooks& hooks);

// The program's one cursor.
KeyboardCursor& TheKeyboardCursor();
void ResetKeyboardCursor();

// Acts on one key; false when the key means nothing here (Esc without picked-up cards).
bool OnTableKey(CardTable& table, CursorKey key);
bool KeyboardLiftInProgress();
// Puts picked-up cards back on their pile, as a refused drop does.
void PutBackKeyboardLift(CardTable& table);
// A mouse press: picked-up cards go home and the cursor disappears until the next key.
void HideKeyboardCursor(CardTable& table);

// The card the cursor stands on in its pile: the top card outside a fan, a face-up
// card of a fan, -1 on an empty pile.
int CursorCard(const CardRegion& region, int card);
// The area the focus frame surrounds (the cursor's card and all above it), before the frame's margin.
PixelRect CursorCardsRect(const CardRegion& region, int card);
// Draws the focus frame when the cursor is shown and nothing is picked up.
void DrawKeyboardCursor(const CardTable& table, RasterSurface& surface);
// The frame's thickness: it grows with the card size.
int FocusFrameWidth();
