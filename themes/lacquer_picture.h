// The lacquered surfaces: coloured grey noise, enlarged smoothly, with
// plasma clouds mixed over it.
#pragma once

#include <cstdint>

#include "cards/shared_random.h"
#include "themes/dib_image.h"

struct Rgb {
  uint8_t red, green, blue;
};

struct LacquerRecipe {
  Rgb noise0;    // colour of grey level 0
  Rgb noise255;  // colour of grey level 255
  int roughness;
};

// Draws the noise from `noise` (the shared generator's numbers, so each call
// differs) and the clouds from ThemeRandom seeded with plasmaSeed. size: a
// power of two. False, and picture left empty, when the picture cannot be
// created; the noise is then not drawn.
bool GenerateLacquerPicture(int size, const LacquerRecipe& recipe, uint32_t plasmaSeed, DibImage& picture,
                            RandomSequence& noise);
// How many numbers the noise draws.
constexpr uint64_t kLacquerNoiseDraws = 3ull * 256 * 256 * 4;

// The system's multiply-divide: a × b ⁄ c rounded, halves away from zero.
int MulDivRounded(int a, int b, int c);
