#include "platform/vector_canvas.h"

namespace {

std::unique_ptr<CanvasBitmap> NoBitmap(int, int) { return nullptr; }
std::unique_ptr<VectorCanvas> NoBitmapCanvas(CanvasBitmap&) { return nullptr; }
std::unique_ptr<VectorCanvas> NoSurfaceCanvas(RasterSurface&) { return nullptr; }

GraphicsBackend current = {NoBitmap, NoBitmapCanvas, NoSurfaceCanvas};

}  // namespace

const GraphicsBackend& Graphics() { return current; }

void InstallGraphicsBackend(const GraphicsBackend& backend) {
  current.createBitmap = backend.createBitmap ? backend.createBitmap : NoBitmap;
  current.canvasOnBitmap = backend.canvasOnBitmap ? backend.canvasOnBitmap : NoBitmapCanvas;
  current.canvasOnSurface = backend.canvasOnSurface ? backend.canvasOnSurface : NoSurfaceCanvas;
}
