/*
 * Holds the graphics backend in use. Its makers are never null, so they can be called unchecked,
 * but their results may be null.
 */
#include "platform/vector_canvas.h"

#include "platform/hook_slot.h"

namespace {

std::unique_ptr<CanvasBitmap> NoBitmap(int, int) { return nullptr; }
std::unique_ptr<VectorCanvas> NoBitmapCanvas(CanvasBitmap&) { return nullptr; }
std::unique_ptr<VectorCanvas> NoSurfaceCanvas(RasterSurface&) { return nullptr; }

GraphicsBackend current = {
    .createBitmap = NoBitmap, .canvasOnBitmap = NoBitmapCanvas, .canvasOnSurface = NoSurfaceCanvas};

}  // namespace

// Refers to the live table, so a later install shows through it.
const GraphicsBackend& Graphics() { return current; }

void InstallGraphicsBackend(const GraphicsBackend& backend) {
  // A null member resets its slot to the fallback instead of keeping the earlier maker.
  KeepOr(current.createBitmap, backend.createBitmap, NoBitmap);
  KeepOr(current.canvasOnBitmap, backend.canvasOnBitmap, NoBitmapCanvas);
  KeepOr(current.canvasOnSurface, backend.canvasOnSurface, NoSurfaceCanvas);
}
