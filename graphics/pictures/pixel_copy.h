// A bitmap's pixels as plain memory: how a picture made on a worker thread
// reaches the drawing thread without sharing a drawing-library object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vector_canvas.h"

struct PixelCopy {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;  // rows of width * 4 bytes, B, G, R, A
};

// The bitmap's pixels; empty when it cannot be locked.
PixelCopy CopyPixels(CanvasBitmap& bitmap);
// A new bitmap holding exactly those pixels; none when the copy is empty or the bitmap cannot be made.
std::unique_ptr<CanvasBitmap> BitmapFromPixels(const PixelCopy& copy);
