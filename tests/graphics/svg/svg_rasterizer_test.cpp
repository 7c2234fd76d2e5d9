/*
 * Draws small SVG documents into a pixel buffer and reads single pixels back. Each test places its
 * shape so that the expected alpha follows from plain geometry, usually on black paint over an
 * empty buffer, where alpha equals coverage. Canvas owns the pixels and carries out parsing and
 * drawing; padding behind each row reveals writes past the row's end. Two tests go round its Draw:
 * one calls the blend function directly over a grid of values, the other passes bad targets to the
 * rasterizer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/svg/svg_blend.h"
#include "tests/graphics/svg/svg_test_support.h"

namespace {

// An RGBA buffer with a few bytes of padding after each row that must stay untouched.
struct Canvas {
  static constexpr int kPadding = 8;
  // Not zero, so that clearing the padding would be noticed as well as painting into it.
  static constexpr uint8_t kPadByte = 0x5A;
  // stride counts bytes, not pixels: a canvas 8 wide has 8 * 4 + 8 = 40 per row.
  int w, h, stride;
  std::vector<uint8_t> bytes;

  Canvas(int width, int height, uint32_t fill = 0) : w(width), h(height), stride(width * 4 + kPadding) {
    bytes.assign(size_t(stride) * size_t(h), kPadByte);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The lowest byte of fill is red and goes first, so the layout in memory is R, G, B, A
        // whatever the machine's byte order.
        for (int i = 0; i < 4; ++i) At(x, y)[i] = uint8_t(fill >> (8 * i));
      }
    }
  }
  uint8_t* At(int x, int y) { return &bytes[size_t(y) * size_t(stride) + size_t(x) * 4]; }
  int Alpha(int x, int y) { return At(x, y)[3]; }
  // Draws over what is already there and does not clear. The scale comes first here because it is
  // changed more often than the offset's default, whereas RasterizeSvg takes tx and ty before it.
  void Draw(const std::string& body, float scale = 1, float tx = 0, float ty = 0) {
    auto image = ParseText(Document(body));
    // A failure returns from Draw only; the calling test goes on and checks an unpainted canvas.
    ASSERT_NE(image, nullptr);
    RasterizeSvg(*image, tx, ty, scale, bytes.data(), w, h, stride);
  }
  bool PaddingIntact() {
    for (int y = 0; y < h; ++y) {
      for (int i = w * 4; i < stride; ++i) {
        if (bytes[size_t(y) * size_t(stride) + size_t(i)] != kPadByte) return false;
      }
    }
    return true;
  }
};

TEST(SvgRasterizer, CoverageIsTheCoveredAreaOfEachPixel) {
  // Pixel (x, y) covers the square from x to x + 1 and from y to y + 1. The second rect fills 0.5
  // * 0.5 of its pixel, so alpha is 255 / 4, about 64. The triangle's long edge x + y = 4 cuts
  // pixel (2, 1) in half and leaves (1, 1) whole. The last circle misses pixel (0, 0), whose
  // nearest corner is 4.24 from the centre.
  const struct {
    const char* shape;
    int x, y;
    int alpha;
  } cases[] = {
      {"<rect x='0' y='0' width='1.5' height='4'/>", 1, 1, 128},      // half a pixel wide
      {"<rect x='0.25' y='0.5' width='0.5' height='4'/>", 0, 0, 64},  // a quarter
      {"<rect x='0' y='0' width='4' height='4'/>", 3, 3, 255},
      {"<rect x='0' y='0' width='4' height='4'/>", 4, 3, 0},
      {"<path d='M0 0L1 0L0 1z'/>", 0, 0, 128},  // a diagonal halves it
      {"<path d='M1 1L3 1L1 3z'/>", 1, 1, 255},
      {"<path d='M1 1L3 1L1 3z'/>", 2, 1, 128},
      {"<rect x='-10.5' y='-3' width='12' height='10'/>", 1, 0, 128},  // cut off left and top
      {"<rect x='2.5' y='0' width='100' height='10'/>", 7, 1, 255},    // and right
      {"<circle cx='4' cy='4' r='4'/>", 4, 4, 255},
      {"<circle cx='4' cy='4' r='4'/>", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Canvas canvas(8, 8);
    canvas.Draw(c.shape);
    EXPECT_NEAR(canvas.Alpha(c.x, c.y), c.alpha, 2) << c.shape << " at " << c.x << "," << c.y;
    EXPECT_TRUE(canvas.PaddingIntact()) << c.shape;
  }
  // Over a whole curved shape the coverage adds up to its area.
  Canvas canvas(12, 12);
  // The centre lies off the pixel grid, so the errors of opposite edges do not cancel by symmetry.
  // The area is about 63.6.
  canvas.Draw("<circle cx='6.3' cy='5.8' r='4.5'/>");
  double area = 0;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) area += canvas.Alpha(x, y) / 255.0;
  }
  EXPECT_NEAR(area, 3.14159265 * 4.5 * 4.5, 0.5);
}

TEST(SvgRasterizer, EvenOddLeavesTheStarsCentreOpenAndNonzeroFillsIt) {
  // The string stops inside the fill-rule attribute, and each call below completes it. The outline
  // joins every second tip, so it winds twice round the centre: nonzero fills a count of 2,
  // even-odd does not.
  const char* star = "<polygon points='10,0 15.9,18.1 0.5,6.9 19.5,6.9 4.1,18.1' fill-rule='";
  Canvas nonzero(20, 20), evenOdd(20, 20);
  nonzero.Draw(std::string(star) + "nonzero'/>");
  evenOdd.Draw(std::string(star) + "evenodd'/>");
  EXPECT_EQ(nonzero.Alpha(10, 10), 255);
  EXPECT_EQ(evenOdd.Alpha(10, 10), 0);
  // A point of the star is covered once: both rules fill it.
  EXPECT_EQ(nonzero.Alpha(10, 3), 255);
  EXPECT_EQ(evenOdd.Alpha(10, 3), 255);
}

TEST(SvgRasterizer, StrokesHaveTheirWidthAndCaps) {
  const struct {
    const char* line;
    std::vector<int> columnAlpha;  // alpha down column 10, rows 4 ... 15
  } widths[] = {
      {"<line x1='2' y1='10' x2='18' y2='10' stroke='black' stroke-width='4'/>",
       {0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0}},
      {"<line x1='2' y1='10' x2='18' y2='10' stroke='black' stroke-width='3'/>",
       {0, 0, 0, 0, 128, 255, 255, 128, 0, 0, 0, 0}},
      {"<g transform='scale(2)'><line x1='1' y1='5' x2='9' y2='5' stroke='black' stroke-width='3'/></g>",
       {0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0}},
  };
  for (const auto& c : widths) {
    Canvas canvas(20, 20);
    canvas.Draw(c.line);
    for (int row = 4; row < 16; ++row) {
      // Column 10 is far from both ends of the line, so caps play no part. The list starts at row
      // 4, hence the offset.
      EXPECT_NEAR(canvas.Alpha(10, row), c.columnAlpha[size_t(row - 4)], 2) << c.line << " row " << row;
    }
  }
  // Caps: butt ends at the end point, square reaches half the width beyond it, round
  // too but only on the centre line.
  const struct {
    // The line ends at x = 12 and half its width is 4, so caps reach x = 16 at most. Pixel (15, 6)
    // lies inside the square cap, but its nearest corner is 4.24 from the end point, outside the
    // round one.
    const char* cap;
    int beyondOnCentre, beyondOffCentre;
  } caps[] = {{"butt", 0, 0}, {"square", 255, 255}, {"round", 255, 0}};
  for (const auto& c : caps) {
    Canvas canvas(20, 20);
    canvas.Draw(std::string("<line x1='2' y1='10' x2='12' y2='10' stroke='black' stroke-width='8' stroke-linecap='") +
                c.cap + "'/>");
    EXPECT_NEAR(canvas.Alpha(13, 9), c.beyondOnCentre, 2) << c.cap;
    EXPECT_NEAR(canvas.Alpha(15, 6), c.beyondOffCentre, 2) << c.cap;
    EXPECT_EQ(canvas.Alpha(16, 9), 0) << c.cap;
  }
}

TEST(SvgRasterizer, ZeroLengthSubpathsShowOnlyTheirCaps) {
  const struct {
    const char* d;
    const char* cap;
    int centreAlpha;
  } cases[] = {
      {"M10 10z", "square", 255},   {"M10 10z", "round", 255}, {"M10 10z", "butt", 0},
      {"M10 10l0 0", "round", 255}, {"M10 10", "round", 0},  // a lone move is no subpath
  };
  for (const auto& c : cases) {
    Canvas canvas(20, 20);
    canvas.Draw(std::string("<path d='") + c.d + "' stroke='black' stroke-width='6' stroke-linecap='" + c.cap + "'/>");
    EXPECT_EQ(canvas.Alpha(10, 10), c.centreAlpha) << c.d << " " << c.cap;
    // Half the width is 3, so a cap ends at x = 13 and pixel 14 stays empty.
    EXPECT_EQ(canvas.Alpha(14, 10), 0) << c.d << " " << c.cap;
  }
}

TEST(SvgRasterizer, JoinsFollowTheirKindAndTheMiterLimit) {
  // A right angle at (10, 10) stroked 6 wide: in the pixel (11, 7) by the outer
  // corner, the miter fills it, the round join about half of it, the bevel nothing.
  const struct {
    // The outer edges meet at (13, 7). The bevel runs from (10, 7) to (13, 10) and only touches a
    // corner of the pixel; the circle of radius 3 about (10, 10) covers a little over half of it.
    const char* join;
    int cornerMin, cornerMax;
  } cases[] = {{"miter", 255, 255}, {"round", 110, 170}, {"bevel", 0, 2}};
  for (const auto& c : cases) {
    Canvas canvas(20, 20);
    canvas.Draw(std::string("<polyline points='2,10 10,10 10,18' fill='none' stroke='black' stroke-width='6' "
                            "stroke-linejoin='") +
                c.join + "'/>");
    EXPECT_GE(canvas.Alpha(11, 7), c.cornerMin) << c.join;
    EXPECT_LE(canvas.Alpha(11, 7), c.cornerMax) << c.join;
    EXPECT_EQ(canvas.Alpha(5, 9), 255) << c.join;
    EXPECT_EQ(canvas.Alpha(6, 14), 0) << c.join;  // inside the corner, clear of both legs
  }
  // A sharp angle whose miter (tip at x = 24.9) exceeds the limit is bevelled at x = 20.8.
  const char* sharp =
      "<polyline points='2,2 20,10 2,18' fill='none' stroke='black' stroke-width='4' stroke-miterlimit='";
  // The miter is 1 / sin(24 degrees) = 2.46 times the stroke width, so a limit of 2 cuts it off
  // and a limit of 3 keeps it.
  Canvas limited(40, 20), unlimited(40, 20);
  limited.Draw(std::string(sharp) + "2'/>");
  unlimited.Draw(std::string(sharp) + "3'/>");
  EXPECT_EQ(limited.Alpha(22, 10), 0);
  EXPECT_GT(unlimited.Alpha(22, 10), 230);
}

TEST(SvgRasterizer, CompositesSourceOverWithStraightAlpha) {
  // Straight alpha means the colour is not multiplied by alpha, so half red on an empty pixel
  // stays 255 with alpha 128. Over half-opaque blue the alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191,
  // and red has 0.5 / 0.75 of the colour, or 170.
  const struct {
    uint32_t below;  // R | G << 8 | B << 16 | A << 24
    const char* paint;
    int r, g, b, a;
  } cases[] = {
      {SvgRgba(0, 0, 255, 255), "fill='red' fill-opacity='0.5'", 128, 0, 127, 255},
      {0, "fill='red' fill-opacity='0.5'", 255, 0, 0, 128},
      {SvgRgba(0, 0, 255, 128), "fill='red' opacity='0.5'", 170, 0, 85, 191},
      {SvgRgba(0, 0, 255, 128), "fill='rgba(255,0,0,0)'", 0, 0, 255, 128},
      {SvgRgba(0, 0, 255, 128), "fill='#0f0'", 0, 255, 0, 255},
  };
  for (const auto& c : cases) {
    Canvas canvas(4, 4, c.below);
    canvas.Draw(std::string("<rect width='4' height='4' ") + c.paint + "/>");
    const uint8_t* p = canvas.At(1, 1);
    EXPECT_NEAR(p[0], c.r, 1) << c.paint;
    EXPECT_NEAR(p[1], c.g, 1) << c.paint;
    EXPECT_NEAR(p[2], c.b, 1) << c.paint;
    EXPECT_NEAR(p[3], c.a, 1) << c.paint;
  }
}

TEST(SvgRasterizer, CompositingStaysWithinOneLevelOfTheExactMixEvenForFaintPixels) {
  int worst = 0;
  // Source alpha starts at 1, which keeps the resulting alpha above zero and the division below
  // defined. The steps of 5 and 17 still reach both 0 and 255.
  for (int a = 1; a < 256; a += 3) {
    for (int below = 0; below < 256; below += 5) {
      for (int source = 0; source < 256; source += 17) {
        for (int under = 0; under < 256; under += 17) {
          // Built afresh for each combination, because SvgBlend writes its result into d.
          uint8_t d[4] = {uint8_t(under), 0, 0, uint8_t(below)};
          const uint8_t s[3] = {uint8_t(source), 0, 0};
          SvgBlend(d, s, uint32_t(a));
          double fa = a / 255.0, fb = below / 255.0, out = fa + fb * (1 - fa);
          double colour = (source * fa + under * fb * (1 - fa)) / out;
          // Only the largest error of colour or alpha is kept, so a fault gives one failure and
          // not one for each of over a million combinations.
          worst = std::max(
              {worst, std::abs(int(std::lround(colour)) - d[0]), std::abs(int(std::lround(out * 255)) - d[3])});
        }
      }
    }
  }
  EXPECT_LE(worst, 1);
}

TEST(SvgRasterizer, ScalesAndMovesTheImage) {
  Canvas canvas(30, 30);
  canvas.Draw("<rect x='0' y='0' width='10' height='10' fill='blue'/>", 2, 5, 5);
  // The edges 0 and 10 map to 5 and 25, so pixels 5 to 24 are full and their neighbours 4 and 25
  // empty.
  EXPECT_EQ(canvas.Alpha(4, 10), 0);
  EXPECT_EQ(canvas.Alpha(5, 5), 255);
  EXPECT_EQ(canvas.Alpha(24, 24), 255);
  EXPECT_EQ(canvas.Alpha(25, 24), 0);
  EXPECT_TRUE(canvas.PaddingIntact());
}

TEST(SvgRasterizer, GradientsColourEachPixelByItsPosition) {
  // The linear stops fall at x = 16 and 48, so the ramp passes its middle at 32. Colours are taken
  // at pixel centres: (40.5, 48.5) is 8.5 from the radial centre, 0.53 of the radius, which leaves
  // 0.47 * 255 = 120 of red.
  Canvas canvas(64, 64);
  canvas.Draw(
      "<linearGradient id='l'><stop offset='0.25' stop-color='black'/><stop offset='0.75' stop-color='#fff'/>"
      "</linearGradient>"
      "<radialGradient id='r' cx='32' cy='48' r='16' gradientUnits='userSpaceOnUse'>"
      "<stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></radialGradient>"
      "<rect width='64' height='32' fill='url(#l)'/>"
      "<rect y='32' width='64' height='32' fill='url(#r)'/>");
  EXPECT_EQ(canvas.At(5, 10)[0], 0);  // padded before the first stop
  EXPECT_NEAR(canvas.At(32, 10)[0], 128, 4);
  EXPECT_EQ(canvas.At(60, 10)[0], 255);
  EXPECT_GT(canvas.At(32, 48)[0], 240);       // the centre
  EXPECT_NEAR(canvas.At(40, 48)[0], 120, 3);  // half way out
  EXPECT_EQ(canvas.At(63, 63)[2], 255);       // past the end circle
}

TEST(SvgRasterizer, IgnoresBadTargetsAndOutlinesOffTheBuffer) {
  // Coordinates and a stroke width that overflow to infinity once scaled.
  auto image = ParseText(Document(
      "<rect width='100' height='100'/><path d='M1e9 1e9L-1e9 5L3 -1e9z'/>"
      "<g transform='scale(1e9) scale(1e9) scale(1e9)'><path d='M0 0L1 1' stroke='red' stroke-width='1e9'/></g>"));
  Canvas canvas(4, 4);
  RasterizeSvg(*image, 0, 0, 0, canvas.bytes.data(), 4, 4, canvas.stride);  // no scale
  RasterizeSvg(*image, 0, 0, 1, canvas.bytes.data(), 4, 4, 8);              // stride too short
  RasterizeSvg(*image, 0, 0, 1, nullptr, 4, 4, canvas.stride);
  // The first rect would cover this pixel, so a zero alpha shows that none of the three calls
  // drew. A row of 4 pixels needs 16 bytes, more than the stride of 8.
  EXPECT_EQ(canvas.Alpha(0, 0), 0);
  // The three scales make the stroke 1e27 * 1e9 = 1e36 wide, and 1e6 more takes it past the float
  // limit of about 3.4e38. The first rect still covers the whole canvas and must be drawn despite
  // its neighbours.
  RasterizeSvg(*image, -1000, -1000, 1e6f, canvas.bytes.data(), 4, 4, canvas.stride);
  EXPECT_EQ(canvas.Alpha(0, 0), 255);
  EXPECT_TRUE(canvas.PaddingIntact());
}

}  // namespace
