// Painting the table: the background, each region's cards or empty mark.
#pragma once

#include "cards/card_table.h"
#include "platform/raster_surface.h"

// Fills r with the table surface as it lies at (ox, oy) of the window, so a
// patterned brush lines up when r belongs to an off-screen image placed there.
void FillTableBackground(const CardTable& table, RasterSurface& surface, const PixelRect& r, int ox, int oy);
// Draws a region's visible cards (or its empty mark) at their places offset by (-ox, -oy).
void DrawRegion(RasterSurface& surface, CardRegion& region, int ox = 0, int oy = 0);
// The whole table: background, then every region in list order, then the keyboard cursor.
void PaintAll(CardTable& table, RasterSurface& surface);
// Begins, in the background, making ready the pictures the next paint of the
// table will show, so that the work overlaps what comes before that paint.
void PrepareTableAhead(CardTable& table);
// Redraws one region straight onto the window, over what is there.
void RedrawRegion(CardTable& table, CardRegion& region);
// The picture an empty region shows (52, 66, 67), or -1 for none.
int EmptyMarkPicture(const CardRegion& region);
