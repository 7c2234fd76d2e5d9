// The watercolour surface: light caustics computed in single precision with
// one running accumulator carried from pixel to pixel, row by row.
#pragma once

#include "themes/dib_image.h"

// False, and picture left empty, when the picture cannot be created.
bool GenerateCausticsPicture(int size, float time, DibImage& picture);
