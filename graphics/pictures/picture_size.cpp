/*
 * Scales a 120-wide base by screen width, truncating to whole pixels: 1920 gives factor 2, hence
 * 240 x 345.
 */
#include "graphics/pictures/picture_size.h"

int PictureWidth = 120;
int PictureHeight = 172;

PictureSize PictureSizeForScreen(int screenWidth) {
  float factor = 1.0f;
  if (screenWidth > 3840)
    factor = 2.0f;
  else if (screenWidth >= 1920)
    factor = 2.0f * (1.0f + static_cast<float>(screenWidth - 1920) * (1.0f / 1920.0f));
  const int width = static_cast<int>(120 * factor);
  return {width, static_cast<int>(width * 1.44)};
}
