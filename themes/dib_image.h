// A 32-bit top-down picture with direct pixel access. Pixels are four bytes,
// blue, green, red, alpha, so a value 0xAARRGGBB reads naturally. The memory
// comes from the installed allocator: the heap by default, a DIB section on
// Windows so that the picture can become a pattern brush without a copy.
#pragma once

#include <cstdint>

struct DibImage;

struct DibAllocator {
  // Fills width, height, bytesPerRow, pixels (all bytes 0) and bitmap; false on failure.
  bool (*create)(int width, int height, DibImage& image);
  void (*release)(DibImage& image);
};

// Replaces the calling thread's allocator; null members restore the heap
// allocator's. Other threads keep theirs (the heap unless they install one).
void InstallDibAllocator(const DibAllocator& allocator);

struct DibImage {
  int width = 0;
  int height = 0;
  int bytesPerRow = 0;
  uint8_t* pixels = nullptr;  // owned through the allocator that made it
  void* bitmap = nullptr;     // the HBITMAP on Windows, else null
  void (*release)(DibImage&) = nullptr;

  DibImage() = default;
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;
  DibImage(DibImage&& other) noexcept;
  DibImage& operator=(DibImage&& other) noexcept;
  ~DibImage() { Reset(); }

  // A new picture of all-zero bytes; false (and empty) when it cannot be made.
  bool Create(int w, int h);
  void Reset();
  bool Valid() const { return pixels != nullptr; }

  uint8_t* Row(int y) { return pixels + static_cast<intptr_t>(y) * bytesPerRow; }
  const uint8_t* Row(int y) const { return pixels + static_cast<intptr_t>(y) * bytesPerRow; }
  // Addressing wraps in both directions, so patterns tile.
  uint32_t PixelAt(int x, int y) const;
  void SetPixel(int x, int y, uint32_t value);
  void Fill(uint32_t value);
};
