/*
 * Tests the rendering of card faces and the drawing of finished pictures, using substitute artwork
 * and a recording canvas. The fixture installs blank bitmaps as suit symbols and a marker pointer
 * as court drawing; RecordSvg notes where a court picture would go instead of drawing it. Render
 * then returns the canvas calls of one face, from which the tests pick out pips, labels, frames
 * and symbols by kind and size. Further tests cover a missing symbol, the reuse of cached pictures
 * and the picture size chosen for a screen width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/pictures/card_pictures.h"
#include "graphics/pictures/face_layout.h"
#include "graphics/pictures/picture_size.h"
#include "tests/support/recording_canvas.h"

namespace {

constexpr float kW = 240, kH = 345;

// Owned here and lent out as raw pointers by LoadTestArtwork, so a bitmap must stay alive while
// the card pictures may still use it.
std::unique_ptr<CanvasBitmap> symbols[4];
// It points at no SvgImage and must never be dereferenced; RecordSvg keeps to this by ignoring its
// image argument.
const SvgImage* const kFakeCourt = reinterpret_cast<const SvgImage*>(&symbols);  // any non-null marker
struct SvgDraw {
  int x, y, w, h;
  float rotation;
};
// Shared by the whole file and only ever appended to by RecordSvg, so a test that counts entries
// clears it before rendering.
std::vector<SvgDraw> svgDraws;

void LoadTestArtwork(CanvasBitmap* suitSymbols[4], const SvgImage* courts[3][4]) {
  for (int s = 0; s < 4; ++s) suitSymbols[s] = symbols[s].get();
  for (int rank = 0; rank < 3; ++rank)
    for (int s = 0; s < 4; ++s) courts[rank][s] = kFakeCourt;
}

void RecordSvg(VectorCanvas& canvas, const SvgImage*, int x, int y, int w, int h) {
  svgDraws.push_back({x, y, w, h, CanvasRotation(canvas)});
}

class FacePictureTest : public testing::Test {
 protected:
  // The order matters: the recording backend has to be in place before the symbols are made with
  // it, and the artwork source before InitCardPictures. Clearing the log last drops whatever the
  // setup itself recorded.
  void SetUp() override {
    log = &InstallRecordingGraphics();
    for (auto& s : symbols) s = Graphics().createBitmap(120, 120);
    svgDraws.clear();
    SetArtworkSource({LoadTestArtwork, RecordSvg});
    ResetCardPictures();
    InitCardPictures(static_cast<int>(kW), static_cast<int>(kH));
    log->calls.clear();
  }
  void TearDown() override {
    SetArtworkSource({});
    ResetCardPictures();
  }
  // Returns a copy of the log, so a later Render doesn't disturb a result already taken.
  std::vector<CanvasCall> Render(int index) {
    log->calls.clear();
    auto bitmap = RenderFacePicture(PictureEntry(index), kW, kH);
    EXPECT_NE(bitmap, nullptr);
    return log->calls;
  }
  // Recognises pips by their width, a quarter of the picture: 60 at 240. The larger court symbols,
  // 0.216 * 240 = 51.84 wide, are thus left out.
  static std::vector<CanvasCall> Pips(const std::vector<CanvasCall>& calls) {
    std::vector<CanvasCall> pips;
    for (const CanvasCall& c : calls)
      if (c.op == CanvasOp::kBitmap && std::fabs(c.rect.width - 0.25f * kW) < 0.01f) pips.push_back(c);
    return pips;
  }
  CanvasLog* log = nullptr;
};

TEST_F(FacePictureTest, PipsPerRankWithTheTurnedHalf) {
  for (int rank = 0; rank < 10; ++rank) {
    // Four suits follow one another within a rank, so rank * 4 + 2 stays with one suit; rank 9,
    // the ten, gives index 38.
    const auto pips = Pips(Render(rank * 4 + 2));
    ASSERT_EQ(static_cast<int>(pips.size()), rank + 1) << "rank " << rank;
    const auto& row = PipRow(rank);
    for (size_t i = 0; i < pips.size(); ++i) {
      // The second pass starts again at the beginning of the row and places its pips turned about
      // the centre, which maps a fraction f to 1 - f on both axes. A position at 0.3 of the width
      // would reappear at 0.7, or x = 168.
      const bool turned = static_cast<int>(i) >= FirstPassPips(rank);
      const PipPosition p = row[turned ? i - FirstPassPips(rank) : i];
      const float cx = pips[i].rect.x + pips[i].rect.width / 2, cy = pips[i].rect.y + pips[i].rect.height / 2;
      EXPECT_NEAR(cx, (turned ? 1 - p.fx : p.fx) * kW, 0.01f) << "rank " << rank << " pip " << i;
      EXPECT_NEAR(cy, (turned ? 1 - p.fy : p.fy) * kH, 0.01f) << "rank " << rank << " pip " << i;
      EXPECT_EQ(pips[i].rotation, turned ? 180.0f : 0.0f);
    }
  }
}

TEST_F(FacePictureTest, AceHasOneCentredPip) {
  const auto pips = Pips(Render(0));
  ASSERT_EQ(pips.size(), 1u);
  EXPECT_FLOAT_EQ(pips[0].rect.x, 0.375f * kW);
  // The pip is a square measured by the width, so half its side, 30, is taken from the middle of
  // the height: 172.5 - 30 = 142.5. Its left edge is at 90.
  EXPECT_FLOAT_EQ(pips[0].rect.y, 0.5f * kH - 0.125f * kW);
}

TEST_F(FacePictureTest, LabelsAtTheirPlacesAndTheTenAsTwoStrings) {
  struct LabelCase {
    int rank;
    std::u16string text;
    float x, y;
  };
  // The ten has two rows because its digits are separate strings. At width 240 the zero starts at
  // 7 + 4.8 = 11.8 and the one at 4.8 - 12 = -7.2, left of the picture's edge.
  const LabelCase cases[] = {
      {0, u"A", 0.01f * kW, 0.01f * kH},        {11, u"Q", -0.02f * kW, 0.01f * kH},
      {12, u"K", -0.01f * kW, 0.01f * kH},      {9, u"0", 7 + 0.02f * kW, 0.0005f * kH},  // trunc(0.03 w) = 7
      {9, u"1", 0.02f * kW - 12, 0.0005f * kH},                                           // trunc(0.05 w) = 12
  };
  for (const LabelCase& c : cases) {
    const auto calls = Render(c.rank * 4 + 1);
    auto it = std::find_if(calls.begin(), calls.end(),
                           [&](const CanvasCall& call) { return call.op == CanvasOp::kString && call.text == c.text; });
    ASSERT_NE(it, calls.end()) << "rank " << c.rank;
    EXPECT_NEAR(it->rect.x, c.x, 0.001f);
    EXPECT_NEAR(it->rect.y, c.y, 0.001f);
    EXPECT_EQ(it->argb, 0xFFFF0000u);  // diamonds are red
    EXPECT_FLOAT_EQ(it->width, 0.2f * kW);
    // The second index is the same string turned about the centre.
    auto turned = std::find_if(it + 1, calls.end(), [&](const CanvasCall& call) {
      return call.op == CanvasOp::kString && call.text == c.text;
    });
    ASSERT_NE(turned, calls.end());
    EXPECT_EQ(turned->rotation, 180.0f);
    // The recorded position is the one after turning, so x becomes 240 - x: the A at 2.4 has its
    // partner at 237.6.
    EXPECT_NEAR(turned->rect.x, kW - c.x, 0.001f);
  }
}

TEST_F(FacePictureTest, CourtPictureOnceUprightInsideItsFrame) {
  // The Queen of spades, and the last card picture, the King of spades (no special picture).
  for (int index : {11 * 4 + 3, 12 * 4 + 3}) {
    SCOPED_TRACE(index);
    svgDraws.clear();
    const auto calls = Render(index);
    ASSERT_EQ(svgDraws.size(), 1u);
    EXPECT_EQ(svgDraws[0].rotation, 0.0f);
    // Extra height for the court drawing, 0.12 of its 234.6 base, or 28.152. Half of it moves the
    // top up and twice of it is added to the height; after truncation the rectangle is 38, 41,
    // 163, 290.
    const float a = 0.12f * 0.68f * kH;
    EXPECT_EQ(svgDraws[0].x, static_cast<int>(0.16f * kW));
    EXPECT_EQ(svgDraws[0].y, static_cast<int>(0.16f * kH - a / 2));
    EXPECT_EQ(svgDraws[0].w, static_cast<int>(0.68f * kW));
    EXPECT_EQ(svgDraws[0].h, static_cast<int>(0.68f * kH + 2 * a));
    std::vector<CanvasCall> frames, clips;
    for (const CanvasCall& c : calls) {
      if (c.op == CanvasOp::kStrokeRounded) frames.push_back(c);
      if (c.op == CanvasOp::kClipRounded) clips.push_back(c);
    }
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_NEAR(frames[0].rect.x, 0.175f * kW, 0.01f);
    EXPECT_NEAR(frames[0].rect.y, 0.11f * kH, 0.01f);
    EXPECT_NEAR(frames[0].rect.width, 0.65f * kW, 0.01f);
    EXPECT_NEAR(frames[0].rect.height, 0.78f * kH, 0.01f);
    // The pen follows from the corner radius, 0.05 of the frame's shorter side: 0.05 * 156 = 7.8,
    // and 0.3 of that is 2.34, above the minimum of 1.
    const float r = 0.05f * std::min(0.65f * kW, 0.78f * kH);
    EXPECT_NEAR(frames[0].width, std::max(0.3f * r, 1.0f), 0.001f);
    EXPECT_EQ(frames[0].argb, 0xFF000000u);
    // The larger suit symbol beside both court indices.
    int large = 0;
    for (const CanvasCall& c : calls)
      if (c.op == CanvasOp::kBitmap && std::fabs(c.rect.width - 0.216f * kW) < 0.01f) ++large;
    EXPECT_EQ(large, 2);
  }
}

TEST_F(FacePictureTest, MissingSuitSymbolRendersNothingAndRetries) {
  // The symbol goes before the reset and new initialisation, so the loader then hands out null for
  // suit 3, the one index 3 needs.
  symbols[3].reset();
  ResetCardPictures();
  InitCardPictures(240, 345);
  EXPECT_EQ(RenderFacePicture(PictureEntry(3), kW, kH), nullptr);
  DrawCardPictureOn(*Graphics().canvasOnBitmap(*symbols[0]), 0, 0, 100, 144, 3);
  DrawCardPictureOn(*Graphics().canvasOnBitmap(*symbols[0]), 0, 0, 100, 144, 3);
  // Neither of the two failed draws may count as a rendered picture.
  EXPECT_EQ(PicturesRendered(), 0);
}

struct DrawCase {
  int index, width, height;
  uint32_t fill;
  float pen;
};

TEST_F(FacePictureTest, DrawFillsOutlinesAndScalesOneCachedPicture) {
  // The pen of 1.995 equals 0.005 * 399, the wide card's width less one; for width 200 the same
  // product is 0.995, and a pen of 1 is expected.
  const DrawCase cases[] = {
      {5, 200, 288, 0xFFFFFFFF, 1.0f},
      {5, 400, 576, 0xFFFFFFFF, 1.995f},
      {52, 100, 144, 0x40FFFFFF, 1.0f},
      {67, 100, 144, 0x00FFFFFF, 1.0f},
  };
  auto target = Graphics().createBitmap(10, 10);
  for (const DrawCase& c : cases) {
    log->calls.clear();
    DrawCardPictureOn(*Graphics().canvasOnBitmap(*target), 30, 40, c.width, c.height, c.index);
    const auto fills = log->Of(CanvasOp::kFillRect);
    ASSERT_FALSE(fills.empty());
    // The first draw of a picture also renders it, which logs fills of its own. The card's fill on
    // the target is therefore the last one, and likewise the last bitmap is the scaled copy.
    const CanvasCall& fill = fills.back();
    EXPECT_EQ(fill.argb, c.fill);
    EXPECT_FLOAT_EQ(fill.rect.x, 30);
    EXPECT_FLOAT_EQ(fill.rect.width, static_cast<float>(c.width - 1));
    const auto outline = log->Of(CanvasOp::kStrokeRect);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_NEAR(outline[0].width, c.pen, 1e-4f);
    EXPECT_EQ(outline[0].argb, 0xFF000000u);
    const auto scaled = log->Of(CanvasOp::kBitmap);
    ASSERT_FALSE(scaled.empty());
    EXPECT_FLOAT_EQ(scaled.back().rect.width, static_cast<float>(c.width));
  }
  EXPECT_EQ(PicturesRendered(), 3);  // the Two of diamonds once for both sizes, 52, 67
  // Drawing again at the size last drawn scales nothing anew.
  const int bitmaps = log->bitmapsMade;
  // Two positions at one size: the count of bitmaps made must stay the same for both, so the
  // position plays no part in reuse.
  DrawCardPictureOn(*Graphics().canvasOnBitmap(*target), 0, 0, 100, 144, 67);
  DrawCardPictureOn(*Graphics().canvasOnBitmap(*target), 50, 0, 100, 144, 67);
  EXPECT_EQ(log->bitmapsMade, bitmaps);
}

// From 1920 to 3840 the expected width is an eighth of the screen, 2560 giving 320; the neighbours
// 1919 and 3841 fall to the fixed 120 and 240. Heights are 1.44 times the width rounded down, 320
// giving 460.
TEST(PictureSize, FollowsTheScreenWidth) {
  const struct {
    int screen, width, height;
  } cases[] = {{1024, 120, 172}, {1919, 120, 172}, {1920, 240, 345}, {2560, 320, 460},
               {3000, 375, 540}, {3840, 480, 691}, {3841, 240, 345}};
  for (const auto& c : cases) {
    const PictureSize size = PictureSizeForScreen(c.screen);
    EXPECT_EQ(size.width, c.width) << c.screen;
    EXPECT_EQ(size.height, c.height) << c.screen;
  }
}

}  // namespace
