/*
 * Paints the global table into a memory surface and compares single pixels with what the test
 * painter gives for a picture and a position within the card. Each test adds its regions to a
 * freshly reset table, so the order of adding is known. Hit testing is checked on such regions
 * without painting.
 */
#include "cards/table_paint.h"

#include <gtest/gtest.h>

#include "cards/card_size.h"
#include "cards/table_hooks.h"
#include "cards/table_mouse.h"
#include "tests/support/recording_window_system.h"
#include "tests/support/test_card_painter.h"

namespace {

constexpr int kW = 40, kH = 58;
constexpr uint32_t kGreen = 0x00005000;  // RGB(0, 80, 0)
constexpr int kBack = 53;

CardStack Cards(int count, bool up) {
  CardStack s;
  for (int i = 0; i < count; ++i) s.Push(Card{i, static_cast<uint8_t>(up)});
  return s;
}

class TablePaintTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    InstallRecordingWindowSystem();
    InstallTestCardPainter();
    CardWidth = kW;
    CardHeight = kH;
  }
  void TearDown() override {
    InstallTableHooks({});
    ResetTable();
    CardWidth = 120;
    CardHeight = 172;
  }
  CardTable& table = TheTable();
  // Starts white, so a pixel left unpainted can't pass for the green background.
  MemorySurface screen{200, 150, 0xFFFFFF};
};

TEST_F(TablePaintTest, WithoutABrushTheSurfaceIsPlainDarkGreen) {
  PaintAll(table, screen);
  EXPECT_EQ(screen.Pixel(0, 0), kGreen);
  EXPECT_EQ(screen.Pixel(199, 149), kGreen);
}

// A stock of six cards per step shows one back per started step: two for 7
// cards, one for 1 to 6; an empty one shows its mark.
TEST_F(TablePaintTest, AStockShowsOneBackPerStep) {
  CardRegion* stock = table.AddRegion(1, true, 20, 30, 2, 1);
  ASSERT_TRUE(stock->SetCardsPerStep(6));
  stock->SetFaceMode(1, 0);  // every card face down
  stock->SetEmptyImage(67);
  const struct {
    int cards;
    int backs;
  } cases[] = {{7, 2}, {6, 1}, {5, 1}, {3, 1}, {1, 1}, {0, 0}};
  // The surface isn't cleared between cases, so going from 7 cards to 6 also shows that painting
  // removes the old second back.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    stock->SetStack(Cards(c.cards, false));
    PaintAll(table, screen);
    // The second back lies 2 pixels right and 1 down: its right column shows beyond the first.
    EXPECT_EQ(screen.Pixel(20 + kW + 1, 30 + 10), c.backs == 2 ? TestCardPixel(kBack, kW - 1, 9) : kGreen);
    // Column 0 belongs to the first back alone, as the second starts at x = 22.
    const uint32_t bottomLeft = c.backs > 0 ? TestCardPixel(kBack, 0, 10) : TestCardPixel(67, 0, 10);
    EXPECT_EQ(screen.Pixel(20, 30 + 10), bottomLeft);
  }
}

TEST_F(TablePaintTest, AFlashingPileShowsItsEmptyMarkInTheEmptyPhase) {
  CardRegion* foundation = table.AddRegion(4, true, 20, 30, 0, 0);
  foundation->SetEmptyImage(1);
  foundation->SetStack(Cards(13, true));
  foundation->Flash(13, 100);  // begins empty
  PaintAll(table, screen);
  // Surface point (40, 60) is (20, 30) within the card. Empty image 1 appears as picture 52, while
  // the stock's 67 keeps its number.
  EXPECT_EQ(screen.Pixel(40, 60), TestCardPixel(52, 20, 30));
  // Stepping the phase by hand avoids waiting for a timer.
  foundation->FlashTick();
  PaintAll(table, screen);
  EXPECT_EQ(screen.Pixel(40, 60), TestCardPixel(12, 20, 30));  // the top card again
}

TEST_F(TablePaintTest, TheLastOfTwoOverlappingRegionsTakesTheHit) {
  CardRegion* lower = table.AddRegion(10, true, 20, 30, 0, 9);
  CardRegion* upper = table.AddRegion(11, true, 30, 40, 0, 9);
  lower->SetStack(Cards(1, true));
  upper->SetStack(Cards(1, true));
  // The cards span x 20 to 59 and 30 to 69, so x = 35 lies in both and x = 22 only in the lower
  // one.
  EXPECT_EQ(HitRegion(table, 35, 45), upper);
  EXPECT_EQ(HitRegion(table, 22, 32), lower);
  EXPECT_EQ(HitRegion(table, 150, 140), nullptr);
}

}  // namespace
