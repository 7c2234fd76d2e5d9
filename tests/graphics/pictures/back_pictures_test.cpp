/*
 * Checks the special pictures by the canvas calls they make rather than by pixels. Draw installs a
 * fresh recording backend, draws one picture and returns its call list, which the tests then count
 * and measure. Two tests look closely at the geometry of the lattice and the cross-hatch, and a
 * table-driven one covers the background and decoration of indices 52 to 69. Several checks
 * address calls by position, so the order in which a picture issues its calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "graphics/pictures/back_pictures.h"
#include "tests/support/recording_canvas.h"

namespace {

// Takes the index counted from zero, as the tables here do, and passes index + 1 because
// DrawSpecialPicture numbers the pictures one higher. The 1 by 1 bitmap only supplies a canvas:
// the calls are logged with the w and h given, so its size doesn't matter.
std::vector<CanvasCall> Draw(int index, float w, float h) {
  CanvasLog& log = InstallRecordingGraphics();
  auto bitmap = Graphics().createBitmap(1, 1);
  DrawSpecialPicture(*Graphics().canvasOnBitmap(*bitmap), index + 1, w, h);
  return log.calls;
}

TEST(SpecialPictures, LatticeTilesTenByFourteenCells) {
  const float sizes[][2] = {{120, 172}, {240, 345}, {480, 691}};
  for (const auto& size : sizes) {
    const float w = size[0], h = size[1];
    const auto calls = Draw(53, w, h);
    int polygons = 0;
    std::set<int> columns, rows;
    for (const CanvasCall& c : calls) {
      if (c.op != CanvasOp::kPolygon) continue;
      ++polygons;
      EXPECT_EQ(c.argb, 0xFFFFFFFFu);
      columns.insert(static_cast<int>(std::lround(c.rect.x * 10)));
      rows.insert(static_cast<int>(std::lround(c.rect.y * 10)));
    }
    // Ten columns by fourteen rows make 140 cells, and three polygons in each make 420 at every
    // size.
    EXPECT_EQ(polygons, 3 * 140) << w;  // bar, post and diamond per cell
    // The lattice stays inside the 0.1 w border.
    const auto& first = calls[2];
    // The first two calls are the switch to smoothing and the background gradient, so the lattice
    // begins at the third.
    EXPECT_EQ(first.op, CanvasOp::kPolygon);
    EXPECT_GE(first.rect.x, 0.1f * w - 0.01f);
  }
}

TEST(SpecialPictures, CrossHatchKeepsTenPixelPitchWithoutAntiAliasing) {
  for (float w : {120.0f, 480.0f}) {
    // Height follows from width by 1.44, rounded down: 120 gives 172 and 480 gives 691.
    const float h = std::floor(w * 1.44f);
    const auto calls = Draw(58, w, h);
    std::vector<float> starts;
    for (const CanvasCall& c : calls)
      if (c.op == CanvasOp::kLine) {
        EXPECT_FALSE(c.antiAlias);
        EXPECT_FLOAT_EQ(c.width, 1.0f);
        EXPECT_EQ(c.argb, 0xFFB4B4B4u);
        // Keeps the lines whose first point lies on the top edge, in drawing order, so that their
        // spacing can be measured.
        if (c.points[0].y == 0) starts.push_back(c.points[0].x);
      }
    ASSERT_GT(starts.size(), 2u);
    // The first line starts a full height to the left of the picture. For 120 by 172 the starts
    // run from -172 in steps of 10 up to 118; the next, 128, would lie past the right edge, which
    // is what the last two checks demand.
    EXPECT_FLOAT_EQ(starts[0], -h);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_FLOAT_EQ(starts[i] - starts[i - 1], 10.0f);
    EXPECT_LT(starts.back(), w);
    EXPECT_GE(starts.back() + 10, w);
  }
}

// The decoration expected over the background; each value selects which of the counters in the
// test below must be non-zero.
enum class Look { kNone, kLattice, kCrossHatch, kJoker, kRedCross, kGreenDisc };

struct SpecialCase {
  int index;
  CanvasOp background;  // kGradient over the whole picture, kFillRect short of the edge, or kAntiAlias for none
  uint32_t top, bottom;
  Look look;
};

// What each special picture draws: its background and its decoration.
TEST(SpecialPictures, EachIndexHasItsBackgroundAndDecoration) {
  // The gradient shared by seven of the indices in the table.
  constexpr uint32_t kOrange = 0xFFFF3214, kOrangeEnd = 0xFFB41414;
  const SpecialCase cases[] = {
      {52, CanvasOp::kAntiAlias, 0, 0, Look::kNone},
      {53, CanvasOp::kGradient, 0xFFC82828, 0xFFB41414, Look::kLattice},
      {54, CanvasOp::kGradient, 0xFF3214FA, 0xFF141478, Look::kLattice},
      {55, CanvasOp::kGradient, 0xFF141414, 0xFF000000, Look::kLattice},
      {56, CanvasOp::kGradient, 0xFF32A014, 0xFF147814, Look::kLattice},
      {57, CanvasOp::kGradient, 0xFFA0A0A0, 0xFF787878, Look::kLattice},
      {58, CanvasOp::kFillRect, 0xFF809BE4, 0, Look::kCrossHatch},
      {59, CanvasOp::kFillRect, 0xFFE4809B, 0, Look::kCrossHatch},
      {60, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {61, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {62, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {63, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {64, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {65, CanvasOp::kAntiAlias, 0, 0, Look::kJoker},
      {66, CanvasOp::kGradient, 0xFF328014, 0xFF146014, Look::kRedCross},
      {67, CanvasOp::kGradient, 0x37328014, 0x37146014, Look::kGreenDisc},
      {68, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
      {69, CanvasOp::kGradient, kOrange, kOrangeEnd, Look::kLattice},
  };
  const float w = 240, h = 345;
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.index);
    const auto calls = Draw(c.index, w, h);
    const bool hatched = c.look == Look::kCrossHatch;
    // Smoothing first, except for the crisp cross-hatch.
    EXPECT_EQ(calls.empty() ? CanvasOp::kAntiAlias : calls[0].op, hatched ? CanvasOp::kFillRect : CanvasOp::kAntiAlias);
    int fills = 0, polygons = 0, greyLines = 0, redLines = 0, ellipses = 0;
    std::vector<float> textAngles;
    for (const CanvasCall& call : calls) {
      // Looks at the smoothing state of every call: off throughout for the hatched pictures, on
      // for the others, where the call that switches it on is itself exempt.
      EXPECT_TRUE(hatched ? !call.antiAlias : call.antiAlias || call.op == CanvasOp::kAntiAlias);
      fills += call.op == CanvasOp::kGradient || call.op == CanvasOp::kFillRect;
      polygons += call.op == CanvasOp::kPolygon && call.argb == 0xFFFFFFFFu;
      greyLines += call.op == CanvasOp::kLine && call.argb == 0xFFB4B4B4u;
      // The red strokes are told apart by their exact pen, 0.05 * 240 = 12, as well as by colour.
      redLines += call.op == CanvasOp::kLine && call.argb == 0xFFFF0000u && call.width == 0.05f * w;
      ellipses += call.op == CanvasOp::kEllipse || call.op == CanvasOp::kEllipseGradient;
      if (call.op == CanvasOp::kString && call.text == u"JOKER" && call.argb == 0xFFFF0000u)
        textAngles.push_back(call.rotation);
    }
    if (c.background == CanvasOp::kAntiAlias) {
      EXPECT_EQ(fills, 0);
    } else {
      ASSERT_EQ(fills, 1);
      // The hatched pictures make no smoothing call, so their fill comes first; elsewhere it comes
      // second.
      const CanvasCall& fill = calls[hatched ? 0 : 1];
      EXPECT_EQ(fill.op, c.background);
      EXPECT_EQ(fill.argb, c.top);
      EXPECT_EQ(fill.bottomArgb, c.background == CanvasOp::kGradient ? c.bottom : 0u);
      // The flat fill stops 0.005 of the width short on the right and at the bottom: 1.2 here, so
      // it measures 238.8 by 343.8. Gradients cover the full 240 by 345.
      const float e = hatched ? 0.005f * w : 0;
      EXPECT_FLOAT_EQ(fill.rect.x, 0);
      EXPECT_FLOAT_EQ(fill.rect.y, 0);
      EXPECT_FLOAT_EQ(fill.rect.width, w - e);
      EXPECT_FLOAT_EQ(fill.rect.height, h - e);
    }
    EXPECT_EQ(polygons, c.look == Look::kLattice ? 3 * 140 : 0);
    EXPECT_EQ(greyLines > 0, hatched);
    EXPECT_EQ(redLines, c.look == Look::kJoker || c.look == Look::kRedCross ? 2 : 0);
    EXPECT_EQ(ellipses, c.look == Look::kGreenDisc ? 2 : 0);
    // The order counts as well as the angles: the word turned by 270 degrees is drawn before the
    // one turned by 90.
    EXPECT_EQ(textAngles, c.look == Look::kJoker ? (std::vector<float>{270, 90}) : std::vector<float>{});
  }
  // The disc: opaque green of radius w/4 under the translucent gradient of radius w/5.
  const auto disc = Draw(67, w, h);
  // Calls 0 and 1 are smoothing and background, so the two ellipses are calls 2 and 3. The widths
  // checked are diameters: 240 / 2 = 120 for the lower one and 0.4 * 240 = 96 for the upper.
  ASSERT_GE(disc.size(), 4u);
  EXPECT_EQ(disc[2].op, CanvasOp::kEllipse);
  EXPECT_EQ(disc[2].argb, 0xFF00FF00u);
  EXPECT_FLOAT_EQ(disc[2].rect.width, w / 2);
  EXPECT_EQ(disc[3].op, CanvasOp::kEllipseGradient);
  EXPECT_EQ(disc[3].argb, 0x37328014u);
  EXPECT_FLOAT_EQ(disc[3].rect.width, 0.4f * w);
}

}  // namespace
