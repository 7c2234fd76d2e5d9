// The watercolour surface: light caustics computed in single precision with
// one running accumulator carried from pixel to pixel, row by row.
#pragma once

#include "themes/dib_image.h"

// False, and picture left empty, when the picture cannot be created.
bool GenerateCausticsPicture(int size, float time, DibImage& picture);

// How the work is split: the pixels, row after row, go in `bands` pieces, and
// each piece guesses the accumulator it starts from by running the chain over
// the `warmUp` pixels before it. Any split gives the same bytes.
struct CausticsSplit {
  int bands = 32;
  int warmUp = 64;
};
bool GenerateCausticsPicture(int size, float time, DibImage& picture, const CausticsSplit& split);
