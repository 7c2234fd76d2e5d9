/*
 * Turns the embedded artwork into parsed SVG images and, for the suits, into bitmaps, held in one
 * store for the whole process. BeginParsingArtwork moves the parsing to a worker thread;
 * LoadArtworkImages joins that thread, or parses by itself if none was started, then renders the
 * symbols on the calling thread and hands out raw pointers that the store still owns.
 */
#include "graphics/pictures/artwork_images.h"

#include <thread>
#include <utility>

#include "artwork/select_artwork.h"
#include "graphics/pictures/card_pictures.h"
#include "graphics/ppmd/decompress_artwork.h"
#include "graphics/svg/svg_image.h"

namespace {

// The position is the suit index of the arrays below; 1 and 2 are the red suits.
constexpr char kSuitLetters[4] = {'c', 'd', 'h', 's'};
constexpr int kSymbolSize = 120;

struct ParsedArtwork {
  quen::ArtworkText text;  // the parser writes into it; kept with the image
  std::unique_ptr<SvgImage> image;
};

struct ArtworkStore {
  bool loaded = false;
  bool parsed = false;
  std::thread parser;  // parsing ahead, while the drawing library starts
  // Destroying a std::thread that is still joinable terminates the program. The body runs before
  // the members are destroyed, so the worker's arrays outlive it.
  ~ArtworkStore() {
    if (parser.joinable()) parser.join();
  }
  ParsedArtwork suits[4];
  ParsedArtwork courts[3][4];
  std::unique_ptr<CanvasBitmap> symbols[4];
};

ArtworkStore& Store() {
  static ArtworkStore store;
  return store;
}

ParsedArtwork Parse(int kind, char letter) {
  ParsedArtwork parsed;
  int32_t count = 0;
  const uint8_t* blob = quen::SelectArtwork(kind, static_cast<uint8_t>(letter), &count);
  if (!blob || count <= 0) return parsed;
  parsed.text = quen::DecompressArtwork(blob, static_cast<uint32_t>(count));
  if (parsed.text.length > 0) parsed.image = ParseSvg(parsed.text.text.get(), "px", 96.0f);
  return parsed;
}

void ParseAll(ArtworkStore& store) {
  for (int suit = 0; suit < 4; ++suit) store.suits[suit] = Parse(1, kSuitLetters[suit]);
  for (int rank = 0; rank < 3; ++rank)
    for (int suit = 0; suit < 4; ++suit) store.courts[rank][suit] = Parse(10 + rank, kSuitLetters[suit]);
}

void EnsureParsed(ArtworkStore& store) {
  // The join comes before the test of parsed, because that flag is already set while the worker is
  // still filling the arrays.
  if (store.parser.joinable()) store.parser.join();
  if (!store.parsed) ParseAll(store);
  store.parsed = true;
}

}  // namespace

void BeginParsingArtwork() {
  ArtworkStore& store = Store();
  if (store.parsed || store.parser.joinable()) return;
  store.parser = std::thread([&store] { ParseAll(store); });
  store.parsed = true;  // by the time anyone looks, after the join
}

void DrawSvgImage(VectorCanvas& canvas, const SvgImage* image, int x, int y, int width, int height) {
  if (!image || image->width <= 0 || width <= 0 || height <= 0) return;
  canvas.SetAntiAlias(true);
  auto bitmap = Graphics().createBitmap(width, height);
  if (!bitmap) return;
  uint8_t* pixels = nullptr;
  int stride = 0;
  if (!bitmap->Lock(&pixels, &stride)) return;
  // One scale serves both axes: an image 200 wide drawn 100 wide is scaled by 0.5, whatever height
  // was asked for.
  RasterizeSvg(*image, 0, 0, static_cast<float>(width) / image->width, pixels, width, height, stride);
  // The rasteriser writes R, G, B, A; the bitmap holds B, G, R, A.
  for (int row = 0; row < height; ++row) {
    uint8_t* p = pixels + static_cast<ptrdiff_t>(row) * stride;
    for (int col = 0; col < width; ++col, p += 4) std::swap(p[0], p[2]);
  }
  bitmap->Unlock();
  canvas.DrawBitmapInt(*bitmap, x, y, width, height);
}

std::unique_ptr<CanvasBitmap> CreateSvgBitmap(const SvgImage* image, int x, int y, int width, int height) {
  auto bitmap = Graphics().createBitmap(width, height);
  if (!bitmap) return nullptr;
  // x and y count from the new bitmap's own corner, so the symbols pass 0, 0.
  if (auto canvas = Graphics().canvasOnBitmap(*bitmap)) DrawSvgImage(*canvas, image, x, y, width, height);
  return bitmap;
}

void LoadArtworkImages(CanvasBitmap* suitSymbols[4], const SvgImage* courtImages[3][4]) {
  ArtworkStore& store = Store();
  if (!store.loaded) {
    store.loaded = true;
    EnsureParsed(store);
    for (int suit = 0; suit < 4; ++suit)
      store.symbols[suit] = CreateSvgBitmap(store.suits[suit].image.get(), 0, 0, kSymbolSize, kSymbolSize);
  }
  for (int suit = 0; suit < 4; ++suit) suitSymbols[suit] = store.symbols[suit].get();
  for (int rank = 0; rank < 3; ++rank)
    for (int suit = 0; suit < 4; ++suit) courtImages[rank][suit] = store.courts[rank][suit].image.get();
}

void UseEmbeddedArtwork() { SetArtworkSource({.load = LoadArtworkImages, .drawSvgImage = DrawSvgImage}); }
