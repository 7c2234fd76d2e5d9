#include "themes/caustics_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The caustics evaluated literally, one pixel after another: the generator
// reorders the work for speed and must still give exactly these bytes.
uint32_t ReferencePixel(int x, int y, int size, float time, float& c) {
  const float twoPi = 6.28318530717958647692f;
  auto reduce = [&](float q) { return q - twoPi * std::floor(q / twoPi) - 250.0f; };
  const float px = reduce(static_cast<float>(x) / static_cast<float>(size) * twoPi);
  const float py = reduce(static_cast<float>(y) / static_cast<float>(size) * twoPi);
  float ix = px, iy = py;
  for (int k = 1; k <= 5; ++k) {
    const float s = time * (1.0f - 3.5f / static_cast<float>(k));
    const float nx = px + (std::cos(s - ix) + std::sin(s + iy));
    const float ny = py + (std::sin(s - iy) + std::cos(s + ix));
    ix = nx;
    iy = ny;
    const float a = px / (std::sin(ix + s) * 200.0f), b = py / (std::cos(iy + s) * 200.0f);
    c = c + 1.0f / std::sqrt(a * a + b * b);
  }
  c = 1.17f - std::pow(c * 0.2f, 1.4f);
  const float light = std::pow(std::fabs(c), 8.0f);
  auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
  return 0xFF000000u | channel(light) << 16 | channel(light + 0.35f) << 8 | channel(light + 0.5f);
}

TEST(CausticsPicture, MatchesThePlainEvaluationWithTheCarriedAccumulator) {
  for (int size : {64, 512}) {
    DibImage picture;
    ASSERT_TRUE(GenerateCausticsPicture(size, 24.0f, picture));
    ASSERT_EQ(picture.width, size);
    float c = 1.0f;
    int bright = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint32_t expected = ReferencePixel(x, y, size, 24.0f, c);
        ASSERT_EQ(picture.PixelAt(x, y), expected) << size << ": " << x << "," << y;
        bright += (expected & 0xFF) == 0xFF;
      }
    // Light lines, not a flat wash: some pixels reach full blue, most do not.
    EXPECT_GT(bright, size * size / 100);
    EXPECT_LT(bright, size * size / 2);
  }
}

TEST(CausticsPicture, EverySplitOfTheChainGivesTheSameBytes) {
  // Without warm-up every band starts from a wrong guess and must be carried
  // over from the band before it; a long warm-up reaches back over whole bands.
  const CausticsSplit splits[] = {{1, 0}, {37, 0}, {7, 3}, {64, 1000}, {4096, 0}};
  for (const CausticsSplit& split : splits) {
    SCOPED_TRACE(testing::Message() << split.bands << " bands, warm-up " << split.warmUp);
    DibImage picture;
    ASSERT_TRUE(GenerateCausticsPicture(64, 24.0f, picture, split));
    float c = 1.0f;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        ASSERT_EQ(picture.PixelAt(x, y), ReferencePixel(x, y, 64, 24.0f, c)) << x << "," << y;
  }
}

TEST(CausticsPicture, AccumulatorCarriesAcrossPixels) {
  // Starting every pixel afresh would give a different picture.
  DibImage picture;
  ASSERT_TRUE(GenerateCausticsPicture(64, 24.0f, picture));
  int differing = 0;
  for (int x = 0; x < 64; ++x) {
    float fresh = 1.0f;
    differing += picture.PixelAt(x, 5) != ReferencePixel(x, 5, 64, 24.0f, fresh);
  }
  EXPECT_GT(differing, 0);
}

}  // namespace
