/*
 * Fits the largest field of a fixed aspect into several window sizes, checks that it is centred,
 * then derives the global card size from it.
 */
#include <gtest/gtest.h>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "cards/playfield.h"

namespace {

struct PlayfieldCase {
  int w, h, fieldW, fieldH, cardW, cardH;
};

TEST(Playfield, FitsTheAspectAndSizesTheCards) {
  const PlayfieldCase cases[] = {
      {1000, 600, 995, 600, 99, 142},     {800, 600, 800, 481, 80, 115},
      {1920, 1000, 1659, 1000, 165, 237}, {700, 422, 700, 421, 70, 100},  // narrower than the aspect: full width
      {166, 100, 165, 100, 16, 23},  // 1.66 itself is wider than the single-precision constant
  };
  for (const PlayfieldCase& c : cases) {
    const PixelRect field = FitPlayfield(c.w, c.h, kPlayfieldAspect);
    EXPECT_EQ(field.Width(), c.fieldW) << c.w << "x" << c.h;
    EXPECT_EQ(field.Height(), c.fieldH) << c.w << "x" << c.h;
    // Integer halving leaves an odd spare pixel on the right or bottom: 1000 - 995 = 5 puts the
    // left edge at 2.
    EXPECT_EQ(field.left, (c.w - c.fieldW) / 2);
    EXPECT_EQ(field.top, (c.h - c.fieldH) / 2);
    TheTable().SetCardSizeFromPlayfield(field.Width(), field.Height());
    EXPECT_EQ(CardWidth, c.cardW);
    EXPECT_EQ(CardHeight, c.cardH);
  }
  // The card size outlives the test, so it is put back for the next one.
  CardWidth = 120;
  CardHeight = 172;
}

}  // namespace
