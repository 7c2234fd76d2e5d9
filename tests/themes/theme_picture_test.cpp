/*
 * Pins down generated theme pictures by checksum and by single pixels, along with the noise,
 * plasma and rounding arithmetic behind them, the tinted copy and the picture's pixel addressing.
 * The shared random generator and the installed DIB allocator outlive a test. Tests that depend on
 * generator state therefore seed it first, and those that install a refusing allocator put the
 * default back before they end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "cards/shared_random.h"
#include "themes/lacquer_picture.h"
#include "themes/plasma_grid.h"
#include "themes/table_theme.h"

namespace {

// Takes width * 4 bytes from the start of each row, so the fourth byte of a pixel counts too, and
// a change in it alone changes the checksum.
uint64_t Checksum(const DibImage& picture) {
  uint64_t h = 0xcbf29ce484222325u;  // FNV-1a over every byte, row by row
  for (int y = 0; y < picture.height; ++y)
    for (int i = 0; i < picture.width * 4; ++i) h = (h ^ picture.Row(y)[i]) * 0x100000001b3u;
  return h;
}

// Seeding first makes the result independent of the tests that ran before. EXPECT_TRUE is needed
// here, because ASSERT_TRUE returns without a value and does not compile in a function that
// returns a picture.
DibImage Picture(int theme, uint32_t seed) {
  SeedRandom(seed);
  DibImage picture;
  EXPECT_TRUE(GenerateThemePicture(theme, picture));
  return picture;
}

// Expected values come from an independent, literal evaluation of the
// generating steps (noise, grey, enlargement, colouring, plasma, mix).
TEST(LacquerPicture, KnownPicturesForFixedGeneratorState) {
  struct Case {
    int theme;
    uint32_t seed;
    uint64_t checksum;
    uint32_t at00, at10, at511x3, at200x300;
  } cases[] = {
      {0, 1, 0x4da1f8eed121c11du, 0x38007813, 0x38008015, 0x38007a15, 0x38008916},
      {8, 1, 0x742d2a4488333e4eu, 0x38004017, 0x38004817, 0x38004c17, 0x38004617},
      {1, 12345, 0xa48df37fa7e5228cu, 0x380019ac, 0x38001aaf, 0x380019a9, 0x3809239a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    const DibImage picture = Picture(c.theme, c.seed);
    // PixelAt wraps its coordinates, so a picture of the wrong size would still yield pixels
    // below; the size has to be settled first.
    ASSERT_EQ(picture.width, 512);
    ASSERT_EQ(picture.height, 512);
    EXPECT_EQ(picture.PixelAt(0, 0), c.at00);
    EXPECT_EQ(picture.PixelAt(1, 0), c.at10);
    EXPECT_EQ(picture.PixelAt(511, 3), c.at511x3);
    EXPECT_EQ(picture.PixelAt(200, 300), c.at200x300);
    EXPECT_EQ(Checksum(picture), c.checksum);
  }
}

TEST(LacquerPicture, EachBuildDrawsNewNoiseAndDrawnSeeds) {
  // Seeded once for all four pictures, so each build goes on from the generator state the one
  // before it left behind.
  SeedRandom(7);
  DibImage first, second, third, fourth;
  ASSERT_TRUE(GenerateThemePicture(1, first));
  ASSERT_TRUE(GenerateThemePicture(1, second));
  EXPECT_NE(Checksum(first), Checksum(second));
  // Green Lacquered has a fixed plasma seed, but its noise still varies.
  ASSERT_TRUE(GenerateThemePicture(0, third));
  ASSERT_TRUE(GenerateThemePicture(0, fourth));
  EXPECT_NE(Checksum(third), Checksum(fourth));
}

TEST(TableTheme, EachThemeDrawsTheNumbersItSaysItDraws) {
  // What lets a picture be made ahead while the shared generator moves on.
  for (int theme = 0; theme < kThemeCount; ++theme) {
    SeedRandom(4242);
    DibImage picture;
    ASSERT_TRUE(GenerateThemePicture(theme, picture));
    // The start value 4242 goes straight into AdvanceRandomState, which relies on SeedRandom
    // taking the seed unchanged as the state.
    EXPECT_EQ(RandomState(), AdvanceRandomState(4242, ThemeRandomDraws(theme))) << theme;
  }
}

TEST(DibImage, AnotherThreadsAllocatorIsNotUsed) {
  // A picture made on a worker is plain memory whatever the drawing thread installed.
  InstallDibAllocator({[](int, int, DibImage&) { return false; }, nullptr});
  DibImage onWorker;
  // The join ends the worker before onWorker is read again, so the capture by reference needs no
  // lock.
  std::thread([&] { onWorker.Create(4, 4); }).join();
  DibImage here;
  EXPECT_FALSE(here.Create(4, 4));
  // The check above is an EXPECT, since an ASSERT would return early on failure and leave the
  // refusing allocator installed for later tests.
  InstallDibAllocator({});
  EXPECT_TRUE(onWorker.Valid());
}

TEST(PlasmaGrid, RoughnessZeroStaysBlack) {
  ThemeRandom random{166};
  const PlasmaGrid grid = ComputePlasmaGrid(512, 0, random);
  for (int cell : grid.cells) ASSERT_EQ(cell, 0);
}

TEST(PlasmaGrid, RoughCloudsSpanTheRangeWithinBounds) {
  ThemeRandom random{166};
  const PlasmaGrid grid = ComputePlasmaGrid(512, 4, random);
  // The starting values are the far ends of the range, so a negative cell shows up as low below 0
  // and one beyond a byte as high above 255.
  int low = 255, high = 0;
  for (int cell : grid.cells) {
    low = std::min(low, cell);
    high = std::max(high, cell);
  }
  EXPECT_EQ(low, 0);
  EXPECT_GT(high, 200);
  EXPECT_LE(high, 255);
}

TEST(ThemeRandom, KnownSequenceAndUnsignedWrap) {
  ThemeRandom random{166};
  EXPECT_EQ(random.Next(), 4088u);
  EXPECT_EQ(random.Next(), 20092u);
  EXPECT_EQ(random.Next(), 9260u);
  EXPECT_EQ(random.Next(), 15879u);
  ThemeRandom top{0xFFFFFFFFu};
  EXPECT_EQ(top.Next(), 7971u);
}

// For example 3 * 1 / 2 = 1.5 gives 2, 7 * 3 / -2 = -10.5 gives -11, and a divisor of 0 gives -1.
TEST(MulDivRounded, RoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {{1, 1, 2, 1},        {3, 1, 2, 2},         {-1, 1, 2, -1},  {-3, 1, 2, -2}, {155, 128, 255, 78},
               {180, 127, 255, 90}, {255, 255, 255, 255}, {7, 3, -2, -11}, {1, 1, 0, -1}};
  for (const Case& c : cases) EXPECT_EQ(MulDivRounded(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(SolidPicture, PlainThemesFillEveryPixel) {
  struct Case {
    int theme;
    uint32_t pixel;
  } cases[] = {{kDarkTheme, 0x00000000}, {kLightTheme, 0xFFFFFFFF}, {6, 0xFF888888}, {7, 0xFF004400}};
  for (const Case& c : cases) {
    const DibImage picture = Picture(c.theme, 1);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    // ASSERT stops at the first wrong pixel, where EXPECT could report all 4096 of them.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) ASSERT_EQ(picture.PixelAt(x, y), c.pixel) << c.theme;
  }
}

TEST(TableTheme, ValuesOutsideTheListBuildGreenLacquered) {
  // All three pictures use seed 99, because the lacquer noise varies with the generator state.
  const uint64_t green = Checksum(Picture(0, 99));
  EXPECT_EQ(Checksum(Picture(11, 99)), green);
  EXPECT_EQ(Checksum(Picture(-1, 99)), green);
}

TEST(TintedCopy, MixesHalfAndHalfWithTheMenuColour) {
  // The two colours have opposite byte orders, and halves are dropped: white with red 10 gives
  // (255 + 10) / 2 = 132.5, stored as 0x84.
  struct Case {
    int theme;
    uint32_t menuColour;  // 0x00BBGGRR
    uint32_t expected;    // 0x00RRGGBB
  } cases[] = {
      {kDarkTheme, 0x00F0F0F0, 0x00787878},   // half the menu's brightness
      {kLightTheme, 0x00F0F0F0, 0x00F7F7F7},  // between white and the menu colour
      {kLightTheme, 0x00C9640A, 0x0084B1E4},  // channels kept apart: red 10, green 100, blue 201
      {7, 0x00000000, 0x00002200},
  };
  for (const Case& c : cases) {
    const DibImage picture = Picture(c.theme, 1);
    DibImage tinted;
    ASSERT_TRUE(TintedCopy(picture, c.menuColour, tinted));
    ASSERT_EQ(tinted.width, picture.width);
    EXPECT_EQ(tinted.PixelAt(0, 0), c.expected) << c.theme;
    EXPECT_EQ(tinted.PixelAt(63, 63), c.expected) << c.theme;
  }
}

TEST(DibImage, AddressingWrapsBothWays) {
  DibImage image;
  ASSERT_TRUE(image.Create(3, 2));
  EXPECT_EQ(image.PixelAt(2, 1), 0u);
  // In a 3 x 2 picture (-1, -1) lands on the last pixel (2, 1), and (3, 2) below on the first.
  image.SetPixel(-1, -1, 0x11223344);
  EXPECT_EQ(image.PixelAt(2, 1), 0x11223344u);
  image.SetPixel(3, 2, 0x55667788);
  EXPECT_EQ(image.PixelAt(0, 0), 0x55667788u);
  // Byte 8 is where pixel 2 starts; 0x11223344 lies there as 44 33 22 11.
  EXPECT_EQ(image.Row(1)[8], 0x44);  // blue first
  EXPECT_EQ(image.Row(1)[10], 0x22);
}

TEST(DibImage, RefusedAllocationLeavesNoPixels) {
  InstallDibAllocator({[](int, int, DibImage&) { return false; }, nullptr});
  DibImage picture;
  SeedRandom(1);
  EXPECT_FALSE(GenerateThemePicture(0, picture));
  EXPECT_FALSE(picture.Valid());
  EXPECT_FALSE(GenerateThemePicture(3, picture));
  EXPECT_FALSE(GenerateThemePicture(kDarkTheme, picture));
  InstallDibAllocator({});
  EXPECT_TRUE(GenerateThemePicture(kDarkTheme, picture));
}

}  // namespace
