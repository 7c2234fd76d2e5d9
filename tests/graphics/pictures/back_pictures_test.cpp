#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "graphics/pictures/back_pictures.h"
#include "tests/support/recording_canvas.h"

namespace {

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
    EXPECT_EQ(polygons, 3 * 140) << w;  // bar, post and diamond per cell
    // The lattice stays inside the 0.1 w border.
    const auto& first = calls[2];
    EXPECT_EQ(first.op, CanvasOp::kPolygon);
    EXPECT_GE(first.rect.x, 0.1f * w - 0.01f);
  }
}

TEST(SpecialPictures, CrossHatchKeepsTenPixelPitchWithoutAntiAliasing) {
  for (float w : {120.0f, 480.0f}) {
    const float h = std::floor(w * 1.44f);
    const auto calls = Draw(58, w, h);
    std::vector<float> starts;
    for (const CanvasCall& c : calls)
      if (c.op == CanvasOp::kLine) {
        EXPECT_FALSE(c.antiAlias);
        EXPECT_FLOAT_EQ(c.width, 1.0f);
        EXPECT_EQ(c.argb, 0xFFB4B4B4u);
        if (c.points[0].y == 0) starts.push_back(c.points[0].x);
      }
    ASSERT_GT(starts.size(), 2u);
    EXPECT_FLOAT_EQ(starts[0], -h);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_FLOAT_EQ(starts[i] - starts[i - 1], 10.0f);
    EXPECT_LT(starts.back(), w);
    EXPECT_GE(starts.back() + 10, w);
  }
}

TEST(SpecialPictures, BacksAndMarksByIndex) {
  // Backs 8 .. 12 share one design; the empty-pile mark draws nothing of its own.
  const auto eight = Draw(60, 240, 345), twelve = Draw(64, 240, 345);
  ASSERT_EQ(eight.size(), twelve.size());
  EXPECT_EQ(eight[1].argb, 0xFFFF3214u);
  int drawn = 0;
  for (const CanvasCall& c : Draw(52, 240, 345)) drawn += c.op != CanvasOp::kAntiAlias;
  EXPECT_EQ(drawn, 0);
  const auto joker = Draw(65, 240, 345);
  int texts = 0, lines = 0;
  for (const CanvasCall& c : joker) {
    texts += c.op == CanvasOp::kString && c.text == u"JOKER";
    lines += c.op == CanvasOp::kLine && c.argb == 0xFFFF0000u;
  }
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(lines, 2);
  const auto disc = Draw(67, 240, 345);
  EXPECT_EQ(disc[1].op, CanvasOp::kGradient);
  EXPECT_EQ(disc[1].argb, 0x37328014u);
  EXPECT_EQ(disc[2].op, CanvasOp::kEllipse);
  EXPECT_FLOAT_EQ(disc[2].rect.width, 120);
}

}  // namespace
