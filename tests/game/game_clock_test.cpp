/*
 * Drives the game clock by hand, one tick a second, and checks when it starts, what it counts and
 * costs, and when it stops. The first card action of a timed game starts the timer, and a tick
 * that finds no game under way stops it. The timer itself is the headless shell's record, so no
 * real time passes.
 */
#include "game/game_clock.h"

#include <gtest/gtest.h>

#include "game/klondike_game.h"
#include "game/options.h"
#include "tests/support/headless_klondike.h"

namespace {

class GameClockTest : public testing::Test {
 protected:
  void TearDown() override { EndHeadlessKlondike(); }
};

TEST_F(GameClockTest, NoSecondsBeforeTheFirstCardAction) {
  HeadlessKlondike headless = StartHeadlessKlondike(2, kOptionStandard | kOptionTimedGame);
  EXPECT_FALSE(headless.shell->clockTimerRunning);
  ClockTick();  // a tick left over from the previous deal stops the timer
  EXPECT_EQ(game.elapsedSeconds, 0u);
  ClickStock();
  EXPECT_TRUE(headless.shell->clockTimerRunning);
  EXPECT_EQ(headless.shell->clockTimerStarts, 1);
  ClickStock();
  EXPECT_EQ(headless.shell->clockTimerStarts, 1);  // started once, while it runs
  TickClock(3);
  EXPECT_EQ(game.elapsedSeconds, 3u);
}

// The scores expected after 9, 10, 20 and 30 ticks in all, and the seconds counted by then.
struct TickCase {
  int32_t options;
  int32_t scoreBefore;
  int32_t scoreAfter9, scoreAfter10, scoreAfter20, scoreAfter30;
  uint32_t seconds;
};

TEST_F(GameClockTest, TicksCountSecondsAndEveryTenthCostsTwoInStandard) {
  const TickCase cases[] = {
      {kOptionStandard | kOptionTimedGame, 5, 5, 3, 1, 0, 30},  // a score of 1 becomes 0
      {kOptionVegas | kOptionTimedGame, -52, -52, -52, -52, -52, 30},
      {kOptionStandard, 5, 5, 5, 5, 5, 0},  // untimed: the clock never starts
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "options " << c.options);
    HeadlessKlondike headless = StartHeadlessKlondike(2, c.options);
    ClickStock();
    // Set after the click that starts the clock, so that only ticks can change it. Standard goes
    // 5, 3, 1 and then 0 rather than -1, while the negative Vegas score stays as it is.
    game.score = c.scoreBefore;
    TickClock(9);
    EXPECT_EQ(game.score, c.scoreAfter9);
    TickClock(1);
    EXPECT_EQ(game.score, c.scoreAfter10);
    TickClock(10);
    EXPECT_EQ(game.score, c.scoreAfter20);
    TickClock(10);
    EXPECT_EQ(game.score, c.scoreAfter30);
    EXPECT_EQ(game.elapsedSeconds, c.seconds);
    // An untimed game has no ticks to refresh the shown score after it was set directly.
    if (c.seconds > 0) {
      EXPECT_EQ(headless.shell->scoreShown, c.scoreAfter30);
    }
  }
}

TEST_F(GameClockTest, ANewDealStopsTheClockAtItsNextTick) {
  HeadlessKlondike headless = StartHeadlessKlondike(2, kOptionStandard | kOptionTimedGame);
  ClickStock();
  TickClock(4);
  NewDeal();
  // Dealing resets the game but leaves the timer running; the next tick stops it without counting
  // a second.
  EXPECT_TRUE(headless.shell->clockTimerRunning);
  ClockTick();
  EXPECT_FALSE(headless.shell->clockTimerRunning);
  EXPECT_EQ(game.clockRunning, 0);
  EXPECT_EQ(game.elapsedSeconds, 0u);
  ClickStock();  // the next deal's first action starts it again
  EXPECT_TRUE(headless.shell->clockTimerRunning);
}

}  // namespace
