/*
 * Gives pictures their memory through a pair of create and release functions held per thread.
 * Create takes both from the current allocator and stores the release function in the picture,
 * which Reset, also run by the destructor and by moves, later calls.
 */
#include "themes/dib_image.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

bool CreateOnHeap(int width, int height, DibImage& image) {
  // Widened before multiplying; at Create's limit of 16384 by 16384 this is 2^30 bytes, which
  // still fits a 32-bit size_t.
  const size_t bytes = static_cast<size_t>(width) * 4 * static_cast<size_t>(height);
  void* memory = std::calloc(bytes ? bytes : 1, 1);
  if (!memory) return false;
  image.width = width;
  image.height = height;
  image.bytesPerRow = width * 4;
  image.pixels = static_cast<uint8_t*>(memory);
  image.bitmap = nullptr;
  return true;
}

void ReleaseFromHeap(DibImage& image) { std::free(image.pixels); }

// Each thread's own: a drawing thread may allocate GDI bitmaps, while pictures
// made on workers stay plain memory.
thread_local DibAllocator current = {CreateOnHeap, ReleaseFromHeap};

// C++ remainders take the sign of the dividend, so -1 with size 256 gives -1 and is lifted to 255.
// The size must not be 0, so an empty picture has no pixels to address.
int Wrap(int value, int size) {
  const int r = value % size;
  return r < 0 ? r + size : r;
}

}  // namespace

void InstallDibAllocator(const DibAllocator& allocator) {
  current.create = allocator.create ? allocator.create : CreateOnHeap;
  current.release = allocator.release ? allocator.release : ReleaseFromHeap;
}

// The member initialisers have run, so the assignment's Reset finds nothing to release.
DibImage::DibImage(DibImage&& other) noexcept { *this = std::move(other); }

DibImage& DibImage::operator=(DibImage&& other) noexcept {
  if (this != &other) {
    Reset();
    width = std::exchange(other.width, 0);
    height = std::exchange(other.height, 0);
    bytesPerRow = std::exchange(other.bytesPerRow, 0);
    pixels = std::exchange(other.pixels, nullptr);
    bitmap = std::exchange(other.bitmap, nullptr);
    release = std::exchange(other.release, nullptr);
  }
  return *this;
}

bool DibImage::Create(int w, int h) {
  Reset();
  if (w <= 0 || h <= 0 || w > 0x4000 || h > 0x4000) return false;
  if (!current.create(w, h, *this)) {
    *this = DibImage();
    return false;
  }
  // Kept with the picture, so that it is freed by the matching function even after another
  // allocator is installed or on another thread.
  release = current.release;
  return true;
}

void DibImage::Reset() {
  // Must precede the clearing, as the release function reads the pixels or the bitmap.
  if (pixels && release) release(*this);
  width = height = bytesPerRow = 0;
  pixels = nullptr;
  bitmap = nullptr;
  release = nullptr;
}

uint32_t DibImage::PixelAt(int x, int y) const {
  uint32_t value;
  std::memcpy(&value, Row(Wrap(y, height)) + Wrap(x, width) * 4, 4);
  return value;
}

void DibImage::SetPixel(int x, int y, uint32_t value) {
  std::memcpy(Row(Wrap(y, height)) + Wrap(x, width) * 4, &value, 4);
}

void DibImage::Fill(uint32_t value) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) std::memcpy(Row(y) + x * 4, &value, 4);
}
