// What the card table needs from the card graphics and the shell.
#pragma once

#include "platform/raster_surface.h"

struct TableHooks {
  // Draws card picture 0 .. 69 at (x, y) with the given size (the one way a card is drawn).
  void (*drawCardPicture)(RasterSurface& surface, int x, int y, int width, int height, int picture);
  // Plays the card sound (when sound is on).
  void (*playCardSound)();
  // Start-up of the card graphics, once, before the first table window exists.
  void (*initCardGraphics)();
  // Before a paint: the pictures about to be drawn at width x height, so they can be made ready together.
  void (*preparePictures)(const int* pictures, int count, int width, int height);
  // The same begun in the background, for a paint still some way off.
  void (*preparePicturesAhead)(const int* pictures, int count, int width, int height);
};

const TableHooks& TableServices();
// Members left null become no-ops.
void InstallTableHooks(const TableHooks& hooks);
