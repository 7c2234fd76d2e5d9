// Card backs and empty-pile marks: picture numbers 53 .. 70 (indices 52 .. 69).
#pragma once

#include <memory>

#include "platform/vector_canvas.h"

std::unique_ptr<CanvasBitmap> RenderSpecialPicture(int number, float w, float h);
// Draws the special picture of `number` onto a canvas of size w x h.
void DrawSpecialPicture(VectorCanvas& canvas, int number, float w, float h);
