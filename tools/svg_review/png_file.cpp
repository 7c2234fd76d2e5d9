/*
 * Hands the pixels to stb_image_write, whose zero result means failure.
 */
#include "tools/svg_review/png_file.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool WritePngFile(const char* path, const uint8_t* rgba, int width, int height, int stride) {
  return stbi_write_png(path, width, height, 4, rgba, stride) != 0;
}
