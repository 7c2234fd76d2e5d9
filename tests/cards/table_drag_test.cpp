#include <gtest/gtest.h>

#include "cards/card_drag.h"
#include "cards/card_moves.h"
#include "cards/card_size.h"
#include "cards/table_hooks.h"
#include "cards/table_mouse.h"
#include "cards/table_paint.h"
#include "tests/support/recording_window_system.h"
#include "tests/support/test_card_painter.h"

namespace {

constexpr int kW = 40, kH = 58, kFan = 9;

CardStack Cards(std::initializer_list<int> values, bool up = true) {
  CardStack s;
  for (int v : values) s.Push(Card{v, static_cast<uint8_t>(up)});
  return s;
}

class TableDragTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTable();
    recorder = &InstallRecordingWindowSystem();
    InstallTestCardPainter();
    CardWidth = kW;
    CardHeight = kH;
    screen = std::make_unique<MemorySurface>(400, 300);
    recorder->screen = screen.get();
    // A striped pattern, so a wrong brush origin in a saved image shows.
    stripes.width = 7;
    stripes.height = 5;
    for (int i = 0; i < 35; ++i) stripes.pixels.push_back(0x00300000u + static_cast<uint32_t>(i * 977));
    table.SetBackgroundBrush(&stripes);
    fan = table.AddRegion(10, true, 30, 20, 0, kFan);
    fan->SetStack(Cards({1, 2, 3, 4, 5}));
    single = table.AddRegion(4, true, 200, 20, 0, 0);
    single->SetStack(Cards({40}));
    single->SetDropRule(kDropNever);
    other = table.AddRegion(11, true, 100, 150, 0, kFan);
    other->SetStack(Cards({7, 8, 9}));
    other->SetDropRule(kDropNever);
    PaintAll(table, *screen);
    before = screen->Pixels();
  }
  void TearDown() override {
    InstallTableHooks({});
    ResetTable();
    CardWidth = 120;
    CardHeight = 172;
  }
  CardTable& table = TheTable();
  RecordedWindowSystem* recorder = nullptr;
  std::unique_ptr<MemorySurface> screen;
  PatternBrush stripes;
  CardRegion *fan = nullptr, *single = nullptr, *other = nullptr;
  std::vector<uint32_t> before;
};

TEST_F(TableDragTest, PressAndReleaseInPlaceLeavesEveryPixel) {
  const int topCardY = 20 + 4 * kFan + 10;
  OnTableLeftButtonDown(table, 45, topCardY);
  ASSERT_EQ(PressedRegion(), fan);
  EXPECT_EQ(fan->stack.count, 4);
  EXPECT_EQ(recorder->captured, table.window);
  OnTableLeftButtonUp(table, 45, topCardY);
  EXPECT_EQ(fan->stack.count, 5);  // accepted on its own pile
  EXPECT_EQ(fan->stack.cards[4].value, 5);
  EXPECT_EQ(screen->Pixels(), before);
  EXPECT_EQ(recorder->captured, nullptr);
  EXPECT_EQ(fan->underImage, nullptr);
}

TEST_F(TableDragTest, DragAcrossTheTableAndBackRestoresThePixelsUnderThePath) {
  const int repaints = recorder->repaints;
  OnTableLeftButtonDown(table, 40, 20 + 2 * kFan + 3);  // lifts three cards
  ASSERT_EQ(PressedRegion(), fan);
  EXPECT_EQ(fan->dragStack.count, 3);
  EXPECT_EQ(fan->dragWidth, kW);
  EXPECT_EQ(fan->dragHeight, kH + 2 * kFan);
  // Small and large steps, overlapping and not, over other cards, and partly off the window.
  const int path[][2] = {{43, 31}, {60, 50},   {150, 170}, {151, 169}, {210, 40}, {370, 280},
                         {5, 5},   {-15, -20}, {120, 160}, {118, 175}, {300, 100}};
  for (const auto& p : path) OnTableMouseMove(table, p[0], p[1]);
  EXPECT_EQ(recorder->repaints, repaints);  // dragging never repaints
  OnTableLeftButtonUp(table, 300, 100);     // over no pile: the cards fly home
  EXPECT_EQ(fan->stack.count, 5);
  EXPECT_EQ(screen->Pixels(), before);
  EXPECT_EQ(recorder->repaints, repaints);
}

TEST_F(TableDragTest, LostCaptureOrAMissingReleaseSendsTheCardsHome) {
  OnTableLeftButtonDown(table, 45, 20 + 2 * kFan + 3);  // three cards lifted
  OnTableMouseMove(table, 150, 170);
  ASSERT_TRUE(DragInProgress());
  CancelDrag(table);  // the capture went elsewhere
  EXPECT_FALSE(DragInProgress());
  EXPECT_EQ(fan->stack.count, 5);
  EXPECT_EQ(screen->Pixels(), before);
  EXPECT_EQ(recorder->captured, nullptr);

  OnTableLeftButtonDown(table, 45, 20 + 4 * kFan + 5);
  OnTableMouseMove(table, 120, 60);
  OnTableLeftButtonDown(table, 110, 160);  // the release never came: a new press on another pile
  EXPECT_EQ(fan->stack.count, 5);
  EXPECT_EQ(fan->stack.cards[4].value, 5);
  EXPECT_EQ(PressedRegion(), other);
  OnTableLeftButtonUp(table, 110, 160);
  EXPECT_EQ(other->stack.count, 3);
  EXPECT_EQ(screen->Pixels(), before);
}

TEST_F(TableDragTest, RefusedDropFliesBackWithoutCallbacks) {
  static int removed = 0;
  removed = 0;
  fan->SetOnCardsRemoved([](CardRegion&, int) { ++removed; });
  OnTableLeftButtonDown(table, 45, 20 + 4 * kFan + 5);
  OnTableMouseMove(table, 210, 30);
  OnTableLeftButtonUp(table, 210, 30);  // over the single card, which refuses
  EXPECT_EQ(single->stack.count, 1);
  EXPECT_EQ(fan->stack.count, 5);
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(screen->Pixels(), before);

  // A release away from the last move's point: the image drawn at that point goes too.
  OnTableLeftButtonDown(table, 45, 20 + 4 * kFan + 5);
  OnTableMouseMove(table, 150, 60);
  OnTableLeftButtonUp(table, 210, 30);
  EXPECT_EQ(fan->stack.count, 5);
  EXPECT_EQ(screen->Pixels(), before);
}

TEST_F(TableDragTest, AcceptedDropJoinsTheTargetAndCallsBack) {
  static int removed = 0, added = 0;
  removed = added = 0;
  other->SetDropRule(kDropAlways);
  fan->SetOnCardsRemoved([](CardRegion&, int n) { removed = n; });
  other->SetOnCardsAdded([](CardRegion&, CardStack* s) { added = s->count; });
  OnTableLeftButtonDown(table, 45, 20 + 3 * kFan + 2);  // two cards
  OnTableMouseMove(table, 115, 180);
  const int repaints = recorder->repaints;
  OnTableLeftButtonUp(table, 115, 180);
  EXPECT_EQ(other->stack.count, 5);
  EXPECT_EQ(other->stack.cards[3].value, 4);
  EXPECT_EQ(fan->stack.count, 3);
  EXPECT_EQ(removed, 2);
  EXPECT_EQ(added, 5);
  EXPECT_EQ(recorder->repaints, repaints + 1);
  // The image landed on the target's next fan position.
  EXPECT_EQ(fan->dragX, 100);
  EXPECT_EQ(fan->dragY, 150 + 3 * kFan);
}

struct FlightCase {
  int fromX, fromY, toX, toY, steps;
};

TEST_F(TableDragTest, FlyLandsExactlyInThirtyTwoPixelSteps) {
  const FlightCase cases[] = {
      {0, 0, 320, 0, 10},
      {320, 0, 0, 0, 10},
      {0, 0, 100, 0, 4},
      {0, 300, 10, 0, 10},
      {5, 5, 20, 5, 1},
      {50, 60, 50, 60, 1},
      // 3-4-5 diagonal: the steps are not exact in floating point, so the last one may be a clamp.
      {0, 0, 192, 256, -1},
  };
  for (const FlightCase& c : cases) {
    CardRegion* target = table.AddRegion(20, true, c.toX, c.toY, 0, 0);
    fan->dragStack = fan->stack.TakeTop(1);
    fan->grabCount = 1;
    BuildDragImages(table, *fan, 1);
    recorder->slept = 0;
    Fly(*fan, nullptr, c.fromX, c.fromY, *target);
    EXPECT_EQ(fan->dragX, c.toX);
    EXPECT_EQ(fan->dragY, c.toY);
    if (c.steps > 0)
      EXPECT_EQ(recorder->slept, 10u * (c.steps - 1)) << c.toX << "," << c.toY;
    else
      EXPECT_LE(recorder->slept, 100u);
    FreeDragImages(*fan);
    fan->stack.Append(fan->dragStack);
    target->enabled = 0;
  }
}

TEST_F(TableDragTest, TransferCardsAnimatesAndCountsEvenWhenImpossible) {
  static int sounds = 0;
  sounds = 0;
  InstallTableHooks({PaintTestCard, [] { ++sounds; }});
  other->SetFaceMode(2, 3);  // a face rule that turns the arriving cards' faces up above 3 down
  EXPECT_FALSE(TransferCards(*fan, *other, 6));
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(table.moveCounter, 1);
  fan->SetFaceMode(2, 5);  // every card face down
  fan->SetStack(Cards({1, 2, 3, 4, 5}, false));
  EXPECT_TRUE(TransferCards(*fan, *other, 2));
  EXPECT_EQ(other->stack.count, 5);
  // The face-down cards flew face up, as the target's rule shows them on arrival.
  ASSERT_EQ(fan->dragStack.count, 2);
  EXPECT_EQ(fan->dragStack.cards[0].faceUp, 1);
  EXPECT_EQ(fan->dragStack.cards[1].faceUp, 1);
  EXPECT_EQ(fan->stack.count, 3);
  EXPECT_EQ(fan->underImage, nullptr);
  EXPECT_EQ(table.moveCounter, 2);
}

TEST_F(TableDragTest, AutoMoveStopsAfterAQuietSweepOrFourteen) {
  EXPECT_EQ(AutoMove(table), 1);  // nothing to move
  static CardRegion* sink = nullptr;
  sink = single;
  other->SetOnDoubleClick([](CardRegion& r, int) {
    TransferCards(r, *sink, 0, false);  // counts as a move every time
    return true;
  });
  EXPECT_EQ(AutoMove(table), 14);
  // The first region (the stock) is never visited.
  static int stockVisits = 0;
  fan->SetOnDoubleClick([](CardRegion&, int) { return ++stockVisits > 0; });
  AutoMove(table);
  EXPECT_EQ(stockVisits, 0);
}

TEST_F(TableDragTest, AutoMoveAsksForTheTopCardOfEveryFan) {
  static std::vector<int> asked;
  asked.clear();
  const auto record = [](CardRegion&, int n) {
    asked.push_back(n);
    return true;
  };
  CardRegion* sideways = table.AddRegion(2, true, 250, 150, 12, 1);  // a fanned draw-three waste
  sideways->SetStack(Cards({20, 21, 22}));
  for (CardRegion* r : {single, other, sideways}) r->SetOnDoubleClick(record);
  AutoMove(table);
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1}));
}

}  // namespace
