/*
 * Parses a small SVG square of one fill colour, draws it through the recording canvas and checks
 * the single bitmap that reaches the log, so a swap of red and blue shows up as a wrong byte.
 */
#include "graphics/pictures/artwork_images.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/svg/svg_image.h"
#include "tests/support/recording_canvas.h"

namespace {

// A drawing in one colour reaches the bitmap in that colour: the rasteriser's
// red, green, blue order becomes the bitmap's blue, green, red.
TEST(ArtworkImages, ADrawingKeepsItsColoursInTheBitmap) {
  const struct {
    const char* fill;
    uint8_t blue, green, red;
  } cases[] = {{"#ff0000", 0, 0, 255}, {"#0000ff", 255, 0, 0}, {"#00ff00", 0, 255, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    std::string text = std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">") +
                       "<rect width=\"8\" height=\"8\" fill=\"" + c.fill + "\"/></svg>";
    // The drawing is 8 by 8 units and is drawn below at 8 by 8, so the logged bitmap should hold 8
    // * 8 * 4 = 256 bytes.
    const auto image = ParseSvg(text.data(), "px", 96.0f);
    ASSERT_NE(image, nullptr);
    CanvasLog& log = InstallRecordingGraphics();
    auto target = Graphics().createBitmap(8, 8);
    DrawSvgImage(*Graphics().canvasOnBitmap(*target), image.get(), 0, 0, 8, 8);
    const auto drawn = log.Of(CanvasOp::kBitmap);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].bitmapPixels.size(), 8u * 8 * 4);
    // Byte offset of pixel (4, 4): row 4 of 8 pixels plus column 4 is pixel 36, times four bytes
    // gives 144. A pixel this far inside the square is clear of edge blending.
    const size_t middle = (4 * 8 + 4) * 4;
    EXPECT_EQ(drawn[0].bitmapPixels[middle + 0], c.blue);
    EXPECT_EQ(drawn[0].bitmapPixels[middle + 1], c.green);
    EXPECT_EQ(drawn[0].bitmapPixels[middle + 2], c.red);
    EXPECT_EQ(drawn[0].bitmapPixels[middle + 3], 255);
  }
}

}  // namespace
