// The picture table: 70 pictures (52 faces, backs and marks), each rendered once
// at the picture size and scaled to whatever size it is drawn at.
#pragma once

#include <memory>

#include "platform/raster_surface.h"
#include "platform/vector_canvas.h"

constexpr int kPictureCount = 70;
constexpr int kEmptyMarkPicture = 52;
constexpr int kStockMarkPicture = 67;

struct SvgImage;  // a parsed artwork image

struct CardPicture {
  const char16_t* label = nullptr;  // the corner index; none for 52 .. 69
  int suit = 0;
  bool red = false;
  int number = 0;                        // index + 1
  const SvgImage* courtImage = nullptr;  // J, Q, K only; not owned (the artwork keeps it)
  std::unique_ptr<CanvasBitmap> cached;  // rendered at the picture size; none until first drawn
  // The cached picture scaled once to the size it was last drawn at: scaling is the
  // costly part of a draw, and the table draws every card at the same size.
  std::unique_ptr<CanvasBitmap> scaled;
};

// What the artwork supplies to the faces: the suit symbol bitmaps (120 x 120) and
// the parsed court images, with the way to draw a parsed image.
struct ArtworkSource {
  // Fills the four suit symbols and the court images of the table; run once.
  void (*load)(CanvasBitmap* suitSymbols[4], const SvgImage* courtImages[3][4]);
  // Rasterises image scaled to `width` into the integer rectangle.
  void (*drawSvgImage)(VectorCanvas& canvas, const SvgImage* image, int x, int y, int width, int height);
};
void SetArtworkSource(const ArtworkSource& source);

// Builds the picture table (once) at the given picture size.
void InitCardPictures(int pictureWidth, int pictureHeight);
// Draws picture `index` at (x, y) scaled to width x height: the fill, the cached picture, the outline.
void DrawCardPicture(RasterSurface& surface, int x, int y, int width, int height, int index);
// The same onto a canvas (for pictures within pictures and for tests).
void DrawCardPictureOn(VectorCanvas& canvas, int x, int y, int width, int height, int index);
// Makes ready, on worker threads, what drawing `pictures` at width x height
// needs (each one's rendering and its copy at that size), so that a paint of
// many new pictures costs about as much as its slowest one. Draws nothing;
// pictures that are ready, or cannot be made, are left to the draw.
void PreparePictures(const int* pictures, int count, int width, int height);
// The same work begun on worker threads while the caller goes on; whatever
// next touches the pictures (a draw, PreparePictures) waits for it and takes
// it over. Nothing is drawn differently: the work is only done sooner.
void BeginPreparingPictures(const int* pictures, int count, int width, int height);
// Waits for the work begun ahead, if any, and takes it over.
void FinishPreparingAhead();
// Renders one picture at w x h; none when it cannot be made.
std::unique_ptr<CanvasBitmap> RenderFacePicture(const CardPicture& entry, float w, float h);
void DrawCourtPicture(VectorCanvas& canvas, float w, float h, const SvgImage* image, uint32_t frameArgb);
const CardPicture& PictureEntry(int index);
// How many pictures have been rendered so far (each is rendered once).
int PicturesRendered();
// Forgets the table and its cache (tests).
void ResetCardPictures();
