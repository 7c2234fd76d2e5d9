// A card picture renderer for tests: every pixel of a card tells its picture and its
// place inside the card, and the 2-pixel rounded corners are left undrawn, as on real cards.
#pragma once

#include "platform/raster_surface.h"

void PaintTestCard(RasterSurface& surface, int x, int y, int width, int height, int picture);
uint32_t TestCardPixel(int picture, int rx, int ry);
// Installs PaintTestCard as the table's picture renderer.
void InstallTestCardPainter();
