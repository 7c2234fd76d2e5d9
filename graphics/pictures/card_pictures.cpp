/*
 * Renders card pictures once at the picture size, keeps one scaled copy per picture for the size
 * last needed, and paints them. A picture is made where it is drawn or beforehand on worker
 * threads: QueuePictures copies the needed pixels into plain memory, PrepareOnWorker renders and
 * scales, and AdoptJobs turns the results into bitmaps on the drawing thread. SetArtworkSource has
 * to come before InitCardPictures, which loads the artwork only when it builds the table. The
 * runner reads that table, so drawing, initialising and resetting begin with FinishPreparingAhead.
 */
#include "graphics/pictures/card_pictures.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "graphics/pictures/back_pictures.h"
#include "graphics/pictures/face_layout.h"
#include "graphics/pictures/picture_size.h"
#include "graphics/pictures/pixel_copy.h"
#include "platform/parallel_work.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000, kRed = 0xFFFF0000;

struct PictureState {
  bool built = false;
  CardPicture entries[kPictureCount];
  CanvasBitmap* suitSymbols[4] = {};  // owned by the artwork
  ArtworkSource artwork = {};
  // Counts new renderings at the picture size, not scaled copies.
  int rendered = 0;
};

PictureState& State() {
  static PictureState state;
  return state;
}

// The ARGB ground painted under a picture: white at about a quarter strength for the empty mark,
// fully transparent for the stock mark, opaque for the rest.
uint32_t FillAlphaOf(int index) {
  if (index == kEmptyMarkPicture) return 0x40FFFFFF;
  if (index == kStockMarkPicture) return 0x00FFFFFF;
  return 0xFFFFFFFF;
}

void DrawPips(VectorCanvas& canvas, CanvasBitmap& symbol, int rank, int count, float w, float h) {
  const float s = kPipSize * w;
  const auto& row = PipRow(rank);
  // The row holds pip centres as fractions of the card, hence the s / 2 taken off. A pass uses the
  // first count entries of the row.
  for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i)
    canvas.DrawBitmap(symbol, {row[i].fx * w - s / 2, row[i].fy * h - s / 2, s, s});
}

// Draws what belongs to one end of the card. RenderFaceWithSymbol calls it twice, the second time
// with the canvas turned by 180 degrees, so the same coordinates serve both ends.
void DrawFaceHalf(VectorCanvas& canvas, const CardPicture& entry, CanvasBitmap& symbol, float w, float h, int pass) {
  // Numbers start at 1 and run through four suits per rank: number 42 gives 41 / 4 = 10, the first
  // court rank.
  const int rank = (entry.number - 1) / 4;
  const float c = kCornerSymbolSize * w;
  canvas.DrawBitmap(symbol, {0.005f * w, 0.14f * h, c, c});
  const FontSpec font = {u"Arial", kIndexFontSize * w, true, false};
  for (const LabelPlacement& label : LabelPlacements(rank, w, h))
    canvas.DrawString(label.text, font, {label.x, label.y}, entry.red ? kRed : kBlack);
  if (IsCourtRank(rank)) {
    canvas.DrawBitmap(symbol, {0.18f * w, 0.12f * h, 1.2f * c, 1.2f * c});
    // The court picture spans both halves, so it is drawn in one pass only.
    if (pass == 1) DrawCourtPicture(canvas, w, h, entry.courtImage, kBlack);
  } else {
    DrawPips(canvas, symbol, rank, pass == 1 ? FirstPassPips(rank) : SecondPassPips(rank), w, h);
  }
}

// A copy of `source` scaled to width x height; none when it cannot be made.
std::unique_ptr<CanvasBitmap> ScaleBitmap(CanvasBitmap& source, int width, int height) {
  auto scaled = Graphics().createBitmap(width, height);
  auto canvas = scaled ? Graphics().canvasOnBitmap(*scaled) : nullptr;
  if (!canvas || !canvas->Ok()) return nullptr;
  canvas->SetAntiAlias(true);
  canvas->DrawBitmap(source, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  return scaled;
}

bool HasSize(const std::unique_ptr<CanvasBitmap>& bitmap, int width, int height) {
  return bitmap && bitmap->Width() == width && bitmap->Height() == height;
}

// The entry's picture at width x height, scaled from the cached rendering once per size.
CanvasBitmap* ScaledPicture(CardPicture& entry, int width, int height) {
  if (!entry.cached) return nullptr;
  if (HasSize(entry.cached, width, height)) return entry.cached.get();
  if (HasSize(entry.scaled, width, height)) return entry.scaled.get();
  // This replaces the copy for the previous size and frees it, so a pointer returned earlier must
  // not be kept. Drawing one picture at two alternating sizes scales it again each time.
  entry.scaled = ScaleBitmap(*entry.cached, width, height);
  // If scaling fails, the unscaled rendering is returned and DrawBitmapInt fits it to the target
  // size.
  return entry.scaled ? entry.scaled.get() : entry.cached.get();
}

std::unique_ptr<CanvasBitmap> RenderFaceWithSymbol(const CardPicture& entry, CanvasBitmap* symbol, float w, float h) {
  // Backs and marks need no suit symbol, so they branch off before the symbol is tested.
  if (entry.number > 52) return RenderSpecialPicture(entry.number, w, h);
  // Without its suit symbol a face is not drawn at all; asked first, since every
  // draw of such a face tries again.
  if (!symbol || !symbol->Ok()) return nullptr;
  auto bitmap = Graphics().createBitmap(static_cast<int>(w), static_cast<int>(h));
  if (!bitmap) return nullptr;
  auto canvas = Graphics().canvasOnBitmap(*bitmap);
  if (!canvas) return nullptr;
  canvas->SetAntiAlias(true);
  canvas->SetTextHint(TextHint::kAntiAlias);
  for (int pass = 1; pass <= 2; ++pass) {
    DrawFaceHalf(*canvas, entry, *symbol, w, h, pass);
    // Together these map (x, y) to (w - x, h - y): a symbol 0.14 h below the top edge appears
    // upside down 0.14 h above the bottom edge.
    canvas->Translate(w, h);
    canvas->Rotate(180);
  }
  canvas->ResetTransform();
  return bitmap;
}

}  // namespace

void SetArtworkSource(const ArtworkSource& source) { State().artwork = source; }

void InitCardPictures(int pictureWidth, int pictureHeight) {
  FinishPreparingAhead();
  PictureState& state = State();
  PictureWidth = pictureWidth;
  PictureHeight = pictureHeight;
  // A later call only changes the size for pictures not rendered yet; ResetCardPictures clears
  // built so that the table and artwork are set up again.
  if (state.built) return;
  state.built = true;
  for (int i = 0; i < kPictureCount; ++i) state.entries[i].number = i + 1;
  // These stay null when no artwork source is set; the court faces then get a frame without a
  // picture.
  const SvgImage* courts[3][4] = {};
  if (state.artwork.load) {
    CanvasBitmap* symbols[4] = {};
    state.artwork.load(symbols, courts);
    for (int s = 0; s < 4; ++s) state.suitSymbols[s] = symbols[s];
  }
  for (int rank = 0; rank < 13; ++rank)
    for (int suit = 0; suit < 4; ++suit) {
      // The index is rank * 4 + suit, so entry.number - 1 can be split back into the two, as
      // DrawFaceHalf does for the rank.
      CardPicture& entry = state.entries[rank * 4 + suit];
      entry.label = RankLabel(rank);
      entry.suit = suit;
      entry.red = suit == 1 || suit == 2;
      if (IsCourtRank(rank)) entry.courtImage = courts[rank - 10][suit];
    }
}

const CardPicture& PictureEntry(int index) {
  FinishPreparingAhead();
  // An index out of range yields the first or last entry, whereas DrawCardPictureOn draws nothing
  // for it.
  return State().entries[std::clamp(index, 0, kPictureCount - 1)];
}

int PicturesRendered() {
  FinishPreparingAhead();
  return State().rendered;
}

void ResetCardPictures() {
  FinishPreparingAhead();
  PictureState& state = State();
  // The assignment below wipes the whole state, so the artwork source is carried across it; a new
  // InitCardPictures can then load again.
  const ArtworkSource artwork = state.artwork;
  state = PictureState();
  state.artwork = artwork;
}

std::unique_ptr<CanvasBitmap> RenderFacePicture(const CardPicture& entry, float w, float h) {
  return RenderFaceWithSymbol(entry, State().suitSymbols[entry.suit], w, h);
}

namespace {

// One picture's work for a worker: what it starts from and what it hands back.
struct PreparedPicture {
  int index = 0;
  PixelCopy rendered;  // in: the cached rendering when there is one; out: a new rendering
  bool render = false;
  int renderWidth = 0, renderHeight = 0;  // the picture size, when rendering
  int width = 0, height = 0;              // the size drawn
  PixelCopy scaled;                       // out
};

struct PictureJobs {
  std::vector<PreparedPicture> jobs;
  PixelCopy symbols[4];
};

// Runs on a worker thread. It reads the shared entry but writes only to its own job, and makes its
// own bitmaps from the copied pixels, so no bitmap is shared between threads.
void PrepareOnWorker(PreparedPicture& job, const PixelCopy* symbols) {
  const CardPicture& entry = State().entries[job.index];
  std::unique_ptr<CanvasBitmap> picture;
  if (job.render) {
    auto symbol = entry.number <= 52 ? BitmapFromPixels(symbols[entry.suit]) : nullptr;
    picture = RenderFaceWithSymbol(entry, symbol.get(), static_cast<float>(job.renderWidth),
                                   static_cast<float>(job.renderHeight));
    // A failed rendering leaves both results empty; AdoptJobs then leaves the entry uncached and
    // the next draw tries again.
    if (!picture) return;
    job.rendered = CopyPixels(*picture);
  } else {
    picture = BitmapFromPixels(job.rendered);
    // These pixels were only input; the entry already has its cached bitmap, so the memory is
    // released early.
    job.rendered = {};
    if (!picture) return;
  }
  // At the picture size no scaled copy is needed, since ScaledPicture returns the cached bitmap
  // itself.
  if (picture->Width() == job.width && picture->Height() == job.height) return;
  if (auto scaled = ScaleBitmap(*picture, job.width, job.height)) job.scaled = CopyPixels(*scaled);
}

// The work drawing `pictures` at width x height still needs, as plain memory
// that worker threads may read.
PictureJobs QueuePictures(const int* pictures, int count, int width, int height) {
  PictureState& state = State();
  PictureJobs work;
  bool queued[kPictureCount] = {};
  for (int i = 0; i < count; ++i) {
    const int index = pictures[i];
    // A picture listed twice gets one job, so two workers do not make the same one.
    if (index < 0 || index >= kPictureCount || queued[index]) continue;
    CardPicture& entry = state.entries[index];
    const bool drawnAsCached = HasSize(entry.cached, width, height) || HasSize(entry.scaled, width, height);
    if (entry.cached && drawnAsCached) continue;
    // A face without a usable suit symbol cannot be rendered, so a job for it would be wasted.
    if (!entry.cached && entry.number <= 52 && !(state.suitSymbols[entry.suit] && state.suitSymbols[entry.suit]->Ok()))
      continue;
    queued[index] = true;
    PreparedPicture job;
    job.index = index;
    job.render = !entry.cached;
    // The size is read here, on the drawing thread, so that workers do not depend on the globals.
    job.renderWidth = PictureWidth;
    job.renderHeight = PictureHeight;
    job.width = width;
    job.height = height;
    // With a rendering at hand the worker only has to scale it.
    if (entry.cached) job.rendered = CopyPixels(*entry.cached);
    work.jobs.push_back(std::move(job));
  }
  return work;
}

void CopySymbols(PictureJobs& work) {
  const PictureState& state = State();
  for (int s = 0; s < 4; ++s)
    if (state.suitSymbols[s]) work.symbols[s] = CopyPixels(*state.suitSymbols[s]);
}

void RunJobs(PictureJobs& work) {
  RunInParallel(static_cast<int>(work.jobs.size()),
                [&](int i) { PrepareOnWorker(work.jobs[static_cast<size_t>(i)], work.symbols); });
}

// Back on the drawing thread: the pixels become the entries' bitmaps.
void AdoptJobs(PictureJobs& work) {
  PictureState& state = State();
  for (PreparedPicture& job : work.jobs) {
    CardPicture& entry = state.entries[job.index];
    if (job.render) {
      // The bitmap already in the table wins, and this job's scaled copy is dropped with it.
      if (entry.cached) continue;  // drawn meanwhile
      entry.cached = BitmapFromPixels(job.rendered);
      if (!entry.cached) continue;
      ++state.rendered;
    }
    // Empty pixels mean that no scaling was needed or that it failed; ScaledPicture deals with
    // both when drawing.
    if (!job.scaled.bytes.empty()) entry.scaled = BitmapFromPixels(job.scaled);
  }
  work = PictureJobs();
}

// Pictures being made ready ahead of the paint that needs them. While the
// runner works, the drawing thread changes nothing the workers read: every
// entry point below that touches the table first finishes the work ahead.
struct PicturesAhead {
  std::thread runner;
  PictureJobs work;
  // The join runs before work is destroyed, since the runner still uses it, and before the thread
  // object, which must not be joinable by then.
  ~PicturesAhead() {
    if (runner.joinable()) runner.join();
  }
};

PicturesAhead& Ahead() {
  static PicturesAhead ahead;
  return ahead;
}

}  // namespace

void FinishPreparingAhead() {
  PicturesAhead& ahead = Ahead();
  if (!ahead.runner.joinable()) return;
  // After the join the runner is no longer joinable, so results are adopted once and further calls
  // return at once. Adopting before the join would race with the workers.
  ahead.runner.join();
  AdoptJobs(ahead.work);
}

void BeginPreparingPictures(const int* pictures, int count, int width, int height) {
  FinishPreparingAhead();
  PicturesAhead& ahead = Ahead();
  // The old work may be overwritten only because the call above has joined its runner.
  ahead.work = QueuePictures(pictures, count, width, height);
  if (ahead.work.jobs.empty()) return;
  CopySymbols(ahead.work);
  // From here until FinishPreparingAhead, ahead.work belongs to the runner.
  ahead.runner = std::thread([&ahead] { RunJobs(ahead.work); });
}

// Does the same work as BeginPreparingPictures, but the calling thread waits for it and adopts the
// results before returning.
void PreparePictures(const int* pictures, int count, int width, int height) {
  FinishPreparingAhead();
  PictureJobs work = QueuePictures(pictures, count, width, height);
  if (work.jobs.size() < 2) return;  // one picture is made as fast where it is drawn
  CopySymbols(work);
  RunJobs(work);
  AdoptJobs(work);
}

void DrawCourtPicture(VectorCanvas& canvas, float w, float h, const SvgImage* image, uint32_t frameArgb) {
  const RectF frame = {0.175f * w, 0.11f * h, 0.65f * w, 0.78f * h};
  const float r = 0.05f * std::min(0.65f * w, 0.78f * h);
  const auto drawSvg = State().artwork.drawSvgImage;
  if (image && drawSvg) {
    canvas.ClipToRoundedRect(frame, r);
    // The image is made 2 a taller than 0.68 h and starts a / 2 higher. At 120 x 172, a is about
    // 14, so it is drawn at y = 20 with height 145, and the clip cuts it at the frame's lower edge
    // near 153.
    const float a = 0.12f * 0.68f * h;
    drawSvg(canvas, image, static_cast<int>(0.16f * w), static_cast<int>(0.16f * h - a / 2),
            static_cast<int>(0.68f * w), static_cast<int>(0.68f * h + 2 * a));
    // The clip is lifted before the frame is stroked, otherwise the outer half of its line would
    // be cut away.
    canvas.ResetClip();
  }
  canvas.StrokeRoundedRect(frame, r, frameArgb, std::max(0.3f * r, 1.0f));
}

void DrawCardPictureOn(VectorCanvas& canvas, int x, int y, int width, int height, int index) {
  if (index < 0 || index >= kPictureCount) return;
  // This may fill entry.cached from the work ahead, so it has to come before the test below.
  FinishPreparingAhead();
  PictureState& state = State();
  CardPicture& entry = state.entries[index];
  if (!entry.cached) {
    entry.cached = RenderFacePicture(entry, static_cast<float>(PictureWidth), static_cast<float>(PictureHeight));
    if (entry.cached) ++state.rendered;
  }
  // The caller's transform is dropped, not combined, so x and y count from the canvas origin.
  canvas.ResetTransform();
  canvas.Translate(static_cast<float>(x), static_cast<float>(y));
  // The line is centred on the outline, so one pixel less keeps the right and bottom edges inside:
  // a width of 120 spans 0 to 119.
  const RectF outline = {0, 0, static_cast<float>(width - 1), static_cast<float>(height - 1)};
  // The pen grows beyond one pixel only when the shorter side exceeds 201.
  const float pen = std::max(std::min(width - 1, height - 1) * 0.005f, 1.0f);
  canvas.FillRect(outline, FillAlphaOf(index));
  canvas.SetAntiAlias(true);
  if (CanvasBitmap* picture = ScaledPicture(entry, width, height)) canvas.DrawBitmapInt(*picture, 0, 0, width, height);
  // The border comes last, over the picture's edge, and is drawn even when there is no picture.
  canvas.StrokeRect(outline, kBlack, pen);
  canvas.ResetTransform();
}

void DrawCardPicture(RasterSurface& surface, int x, int y, int width, int height, int index) {
  if (auto canvas = Graphics().canvasOnSurface(surface)) DrawCardPictureOn(*canvas, x, y, width, height, index);
}
