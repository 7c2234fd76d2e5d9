/*
 * Exercises single card regions made through the shared table. Table and card size are global, so
 * SetUp starts from an empty table with cards of 100 x 144, and TearDown empties it and sets 120 x
 * 172. Regions from Add have their origin at (200, 300), from which the expected pixels are
 * counted. The recorder stands in for the window system and shows timers and repaints.
 */
#include <gtest/gtest.h>

#include "cards/card_size.h"
#include "cards/card_table.h"
#include "tests/support/recording_window_system.h"

namespace {

class CardRegionTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    recorder = &InstallRecordingWindowSystem();
    CardWidth = 100;
    CardHeight = 144;
  }
  void TearDown() override {
    ResetTable();
    CardWidth = 120;
    CardHeight = 172;
  }
  // Cards are pushed from the bottom up with values 0, 1, 2 and so on, so a card's value equals
  // its index in the stack.
  CardRegion* Add(int dx, int dy, int cards) {
    CardRegion* r = TheTable().AddRegion(1, true, 200, 300, dx, dy);
    CardStack s;
    for (int i = 0; i < cards; ++i) s.Push(Card{i, 1});
    r->SetStack(s);
    return r;
  }
  RecordedWindowSystem* recorder = nullptr;
};

TEST_F(CardRegionTest, EmptyRegionHasCardExtentAndIsHit) {
  CardRegion* r = Add(0, 20, 0);
  EXPECT_EQ(r->width, 100);
  EXPECT_EQ(r->height, 144);
  EXPECT_TRUE(r->HitTest(200, 300));
  // The last pixel inside is 200 + 100 - 1 across and 300 + 144 - 1 down; the right and bottom
  // edges themselves lie outside.
  EXPECT_TRUE(r->HitTest(299, 443));
  EXPECT_FALSE(r->HitTest(300, 300));
  EXPECT_EQ(r->CardsFromPoint(210, 310), 0);
  r->enabled = 0;
  EXPECT_FALSE(r->HitTest(210, 310));
}

// 24 cards at 6 per step make 4 steps. The first adds no offset, so the pile grows by 3 * 2 in
// width and 3 * 1 in height.
TEST_F(CardRegionTest, StockOfTwentyFourAtSixPerStep) {
  CardRegion* r = Add(2, 1, 0);
  ASSERT_TRUE(r->SetCardsPerStep(6));
  CardStack deck;
  for (int i = 0; i < 24; ++i) deck.Push(Card{i, 1});
  r->SetStack(deck);
  EXPECT_EQ(r->steps, 4);
  EXPECT_EQ(r->width, 100 + 6);
  EXPECT_EQ(r->height, 144 + 3);
}

// A fan's offsets and card count, the point probed, and the number of cards from the one hit up to
// the top.
struct FanCase {
  int dx, dy, cards, px, py, expected;
};

TEST_F(CardRegionTest, CardsFromPointOnFans) {
  // At y 325 the point is 25 below the origin, and 25 / 20 gives index 1, so 5 - 1 = 4 cards. In
  // the upward fan the top card covers 220 to 363 and the next one 240 to 383, so y 364 gives 2.
  const FanCase cases[] = {
      // downward fan of 5 at 20 px: region spans y 300 .. 300 + 144 + 80
      {0, 20, 5, 210, 305, 5},                             // strip of the bottom card
      {0, 20, 5, 210, 325, 4},  {0, 20, 5, 210, 379, 2},   // last strip below the top card
      {0, 20, 5, 210, 380, 1},                             // top card begins at 300 + 4 * 20
      {0, 20, 5, 210, 520, 1},  {0, 0, 6, 210, 310, 1},    // no offset: always the top card
      {12, 0, 3, 200, 310, 3},                             // sideways fan
      {12, 0, 3, 224, 310, 1},  {0, -20, 5, 210, 220, 1},  // upward fan: top card drawn highest at y 220
      {0, -20, 5, 210, 364, 2},                            // below the top card lies the strip of the next
      {0, -20, 5, 210, 439, 5},
  };
  for (const FanCase& c : cases) {
    // Removes the previous case's region, so the table never fills up over the cases.
    ResetTable();
    CardRegion* r = Add(c.dx, c.dy, c.cards);
    EXPECT_EQ(r->CardsFromPoint(c.px, c.py), c.expected)
        << "dx " << c.dx << " dy " << c.dy << " at " << c.px << "," << c.py;
  }
}

TEST_F(CardRegionTest, SettersRefuseOutOfRange) {
  CardRegion* r = Add(0, 0, 3);
  EXPECT_FALSE(r->SetCardsPerStep(0));
  EXPECT_EQ(r->cardsPerStep, 1);
  r->SetEmptyImage(2);
  EXPECT_EQ(r->emptyImage, 0);
  r->SetEmptyImage(66);
  EXPECT_EQ(r->emptyImage, 66);
  // Sets a valid mode first, so that the refused 5 can be seen to leave it unchanged.
  r->SetFaceMode(1, 0);
  r->SetFaceMode(5, 0);
  EXPECT_EQ(r->faceMode, 1);
  EXPECT_FALSE(r->SetBackImage(51));
  EXPECT_FALSE(r->SetBackImage(69));
  EXPECT_TRUE(r->SetBackImage(68));
  EXPECT_FALSE(r->SetDragRule(4));
  EXPECT_FALSE(r->SetDropRule(3));
  EXPECT_EQ(r->dragRule, kDragAny);
  EXPECT_EQ(r->dropRule, kDropAlways);
}

TEST_F(CardRegionTest, FaceRules) {
  CardRegion* r = Add(0, 0, 5);
  r->SetFaceMode(2, 3);  // bottom 3 down
  int up[5];
  for (int i = 0; i < 5; ++i) up[i] = r->stack.cards[i].faceUp;
  EXPECT_EQ(std::vector<int>(up, up + 5), (std::vector<int>{0, 0, 0, 1, 1}));
  r->SetFaceMode(3, 9);  // param beyond count: all up
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r->stack.cards[i].faceUp, 1);
  // Now only the bottom card is up; the one above it has been turned down again.
  r->SetFaceMode(3, 1);
  EXPECT_EQ(r->stack.cards[0].faceUp, 1);
  EXPECT_EQ(r->stack.cards[1].faceUp, 0);
  // Set by hand against the earlier rule, to show that mode 4 does not turn it back.
  r->stack.cards[1].faceUp = 1;
  r->SetFaceMode(4, 0);  // left as they are
  EXPECT_EQ(r->stack.cards[1].faceUp, 1);
}

// Agrees to exactly two cards, so a yes for 2 must come from the callback.
bool AllowTwo(CardRegion&, int n) { return n == 2; }

TEST_F(CardRegionTest, DragRules) {
  CardRegion* r = Add(0, 20, 4);
  // Even the rule that allows any number refuses a drag of no cards.
  EXPECT_FALSE(r->CanDrag(0));
  EXPECT_TRUE(r->CanDrag(3));
  r->SetDragRule(kDragOneCard);
  EXPECT_TRUE(r->CanDrag(1));
  EXPECT_FALSE(r->CanDrag(2));
  r->SetDragRule(kDragAsk);  // no callback
  EXPECT_FALSE(r->CanDrag(2));
  r->SetDragRule(kDragAsk, AllowTwo);
  EXPECT_TRUE(r->CanDrag(2));
  r->SetDragRule(kDragAny);
  r->SetCardsPerStep(2);
  EXPECT_FALSE(r->CanDrag(2));  // grouped piles give single cards only
  r->SetDropRule(kDropAsk);
  CardStack s;
  // As with dragging, a rule that asks but has no callback refuses.
  EXPECT_FALSE(r->CanDrop(&s));
  r->SetDropRule(kDropNever);
  EXPECT_FALSE(r->CanDrop(&s));
}

TEST_F(CardRegionTest, AlignCentresWithEvenWidthAndFlipsNegativeFans) {
  CardRegion* r = Add(0, 0, 1);
  r->SetAlignment(kAlignCentre, kAlignNone, -30, 0);
  r->Align(1001, 600);
  // (1001 - 100) / 2 is 450 in whole numbers, so x is 420.
  EXPECT_EQ(r->x, -30 + (1001 - 100) / 2);
  CardRegion* fan = Add(-10, 0, 3);  // width 120
  fan->SetAlignment(kAlignCentre, kAlignCentre, 0, 5);
  fan->Align(500, 400);
  // x belongs to the bottom card, and the other two reach 20 pixels to its left. The 120 wide box
  // starts at 190, which puts x at 210.
  EXPECT_EQ(fan->x, (500 - 120) / 2 + 20);
  EXPECT_EQ(fan->y, 5 + (400 - 144) / 2);
  CardWidth = 101;  // an odd width centres as the even one below it
  CardRegion* odd = Add(0, 0, 1);
  odd->SetAlignment(kAlignCentre, kAlignNone, 0, 0);
  odd->Align(1000, 600);
  // Centring with the odd width would give (1000 - 101) / 2 = 449; with 100 it is 450.
  EXPECT_EQ(odd->x, 450);
  CardWidth = 100;
  CardRegion* far = Add(0, 0, 0);
  far->SetAlignment(kAlignFar, kAlignFar, 7, 8);
  far->Align(500, 400);
  EXPECT_EQ(far->x, 7 + 400);
  EXPECT_EQ(far->y, 8 + 256);
}

TEST_F(CardRegionTest, FlashOfThirteenEndsShownWithoutTimer) {
  CardRegion* r = Add(0, 0, 1);
  // A count of zero starts no timer.
  r->Flash(0, 100);
  EXPECT_TRUE(recorder->runningTimers.empty());
  r->Flash(13, 100);
  ASSERT_EQ(recorder->runningTimers.count(r->Identity()), 1u);
  EXPECT_EQ(recorder->runningTimers[r->Identity()], 100u);
  EXPECT_TRUE(r->ShowsAsEmpty());  // begins with the empty phase
  // The flash begins empty, so an odd number of phases such as 13 ends with the card showing.
  for (int i = 0; i < 13; ++i) r->FlashTick();
  EXPECT_TRUE(recorder->runningTimers.empty());
  EXPECT_EQ(r->flashTimer, -1);
  EXPECT_EQ(r->flashPhase, 1);
  EXPECT_FALSE(r->ShowsAsEmpty());
  const int repaints = recorder->repaints;
  r->FlashTick();  // a late tick does nothing
  EXPECT_EQ(recorder->repaints, repaints);
}

}  // namespace
