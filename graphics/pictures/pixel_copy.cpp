/*
 * Carries pixels out of one bitmap and into another through a tightly packed byte vector. Failure
 * travels with the data: a bitmap that cannot be read gives an empty copy, and an empty copy gives
 * no bitmap.
 */
#include "graphics/pictures/pixel_copy.h"

#include <cstring>

PixelCopy CopyPixels(CanvasBitmap& bitmap) {
  PixelCopy copy;
  uint8_t* pixels = nullptr;
  int stride = 0;
  // Lock is tried last, so no early return leaves the bitmap locked.
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0 || !bitmap.Lock(&pixels, &stride)) return copy;
  copy.width = bitmap.Width();
  copy.height = bitmap.Height();
  const size_t row = static_cast<size_t>(copy.width) * 4;
  copy.bytes.resize(row * copy.height);
  // Rows go one by one because the stride may exceed width * 4 or be negative; the signed cast
  // keeps a negative one intact.
  for (int y = 0; y < copy.height; ++y)
    std::memcpy(copy.bytes.data() + row * y, pixels + static_cast<ptrdiff_t>(stride) * y, row);
  bitmap.Unlock();
  return copy;
}

std::unique_ptr<CanvasBitmap> BitmapFromPixels(const PixelCopy& copy) {
  if (copy.bytes.empty()) return nullptr;
  auto bitmap = Graphics().createBitmap(copy.width, copy.height);
  uint8_t* pixels = nullptr;
  int stride = 0;
  if (!bitmap || !bitmap->Lock(&pixels, &stride)) return nullptr;
  const size_t row = static_cast<size_t>(copy.width) * 4;
  for (int y = 0; y < copy.height; ++y)
    std::memcpy(pixels + static_cast<ptrdiff_t>(stride) * y, copy.bytes.data() + row * y, row);
  bitmap->Unlock();
  return bitmap;
}
