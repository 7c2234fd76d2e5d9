// The embedded artwork as the card faces use it: the four suit symbols rendered
// into 120 x 120 bitmaps, and the twelve court pictures parsed once.
#pragma once

#include <memory>

#include "platform/vector_canvas.h"

struct SvgImage;

// Decompresses and parses every piece of artwork (once) and hands out the results,
// which live until the process ends; a piece that fails gives a transparent symbol
// or no court image.
// Starts the decompressing and parsing on a worker thread; LoadArtworkImages waits for it.
void BeginParsingArtwork();
void LoadArtworkImages(CanvasBitmap* suitSymbols[4], const SvgImage* courtImages[3][4]);
// Rasterises image at the scale width / image width into an integer rectangle.
void DrawSvgImage(VectorCanvas& canvas, const SvgImage* image, int x, int y, int width, int height);
// A width x height bitmap holding DrawSvgImage of the image at (x, y).
std::unique_ptr<CanvasBitmap> CreateSvgBitmap(const SvgImage* image, int x, int y, int width, int height);
// Makes the face renderer use this artwork.
void UseEmbeddedArtwork();
