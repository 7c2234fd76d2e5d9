/*
 * Covers what the table does across its regions: finding a drop target by overlap, limiting their
 * number, sharing a back image and clearing them all. Cards are 100 x 140 here, so a region of one
 * card has 14000 pixels and the shares are easy to work out. Table and card size are global, which
 * is why each test resets them.
 */
#include <gtest/gtest.h>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "tests/support/recording_window_system.h"

namespace {

class CardTableTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    recorder = &InstallRecordingWindowSystem();
    CardWidth = 100;
    CardHeight = 140;
  }
  void TearDown() override {
    ResetTable();
    CardWidth = 120;
    CardHeight = 172;
  }
  RecordedWindowSystem* recorder = nullptr;
};

TEST_F(CardTableTest, OverlapPercentOfTheRegionsOwnArea) {
  CardRegion* r = TheTable().AddRegion(4, true, 100, 100, 0, 0);
  EXPECT_EQ(r->OverlapPercent(100, 100, 100, 140), 100);
  EXPECT_EQ(r->OverlapPercent(150, 100, 100, 140), 50);
  EXPECT_EQ(r->OverlapPercent(50, 50, 300, 300), 100);  // larger image, still capped by the region
  EXPECT_EQ(r->OverlapPercent(200, 100, 100, 140), 0);  // touching edges do not intersect
  EXPECT_EQ(r->OverlapPercent(199, 239, 100, 140), 0);  // 1 pixel of 14000: below one percent
  // 0.33 becomes 21626 of 65536, and a hundred times that is just under 33, so the fraction is
  // lost.
  EXPECT_EQ(r->OverlapPercent(100, 100, 33, 140), 32);  // 33 % in 16.16 fixed point, truncated
}

TEST_F(CardTableTest, DropTargetPrefersLargerShareAndEarlierOnTies) {
  CardTable& t = TheTable();
  CardRegion* a = t.AddRegion(4, true, 0, 0, 0, 0);
  CardRegion* b = t.AddRegion(5, true, 100, 0, 0, 0);
  EXPECT_EQ(t.FindDropTarget(50, 0, 100, 140), a);  // 50 % each: the earlier one
  EXPECT_EQ(t.FindDropTarget(60, 0, 100, 140), b);  // 40 % against 60 %
  a->enabled = 0;
  // The image covers 90 % of a and 10 % of b, yet b is chosen because a is disabled.
  EXPECT_EQ(t.FindDropTarget(10, 0, 100, 140), b);  // disabled regions are never chosen
  EXPECT_EQ(t.FindDropTarget(1000, 1000, 100, 140), nullptr);
}

TEST_F(CardTableTest, ShareIsMeasuredAgainstEachRegionsOwnSize) {
  CardTable& t = TheTable();
  CardRegion* tall = t.AddRegion(10, true, 0, 0, 0, 20);
  CardStack s;
  for (int i = 0; i < 8; ++i) s.Push(Card{i, 1});
  // The height is 140 + 7 * 20. The image covers 8400 of 28000 pixels here and 5600 of 14000 on
  // the single card, so counting bare pixels would pick the wrong region.
  tall->SetStack(s);  // 100 x 280
  CardRegion* single = t.AddRegion(4, true, 100, 0, 0, 0);
  // 60 x 140 over the tall pile (30 %) against 40 x 140 over the single card (40 %).
  EXPECT_EQ(t.FindDropTarget(40, 0, 100, 140), single);
}

TEST_F(CardTableTest, AtMostThirtyTwoRegions) {
  CardTable& t = TheTable();
  for (int i = 0; i < 32; ++i) ASSERT_NE(t.AddRegion(i, true, 0, 0, 0, 0), nullptr);
  // Past the limit the caller gets null and the table keeps its 32 regions.
  EXPECT_EQ(t.AddRegion(99, true, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(t.regions.size(), 32u);
}

TEST_F(CardTableTest, BackImageReachesEveryRegionWithinRange) {
  CardTable& t = TheTable();
  CardRegion* r = t.AddRegion(1, true, 0, 0, 0, 0);
  EXPECT_EQ(r->backImage, 53);
  t.SetBackImage(60);
  EXPECT_EQ(r->backImage, 60);
  // Out of range, so the table keeps 60 and hands it to the region added next.
  t.SetBackImage(70);
  EXPECT_EQ(t.backImage, 60);
  EXPECT_EQ(t.AddRegion(2, true, 0, 0, 0, 0)->backImage, 60);
}

TEST_F(CardTableTest, ClearAllRegionsEmptiesRefreshesAndRepaints) {
  CardTable& t = TheTable();
  CardRegion* r = t.AddRegion(10, true, 0, 0, 0, 20);
  CardStack s;
  for (int i = 0; i < 5; ++i) s.Push(Card{i, 1});
  r->SetStack(s);
  // Counted only from here, so repaints caused by the setup do not matter.
  const int before = recorder->repaints;
  t.ClearAllRegions();
  EXPECT_EQ(r->stack.count, 0);
  // The fan of five was 140 + 4 * 20 = 220 high; the region has shrunk back to one card.
  EXPECT_EQ(r->height, 140);
  EXPECT_EQ(recorder->repaints, before + 1);
}

}  // namespace
