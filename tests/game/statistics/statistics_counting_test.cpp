/*
 * Plays scripted games on the headless table and checks what the statistics make of them: wins,
 * losses and streaks per mode, times, and the section written to the profile. The fixture puts an
 * in-memory profile in place of a real file and installs the counting, and Play turns a string of
 * letters into clicks, deals and wins. The figures live in a record in memory that is filled from
 * the profile, so ResetStatisticsRecord makes the next StatisticsOf read the stored values again.
 */
#include <gtest/gtest.h>

#include <string>

#include "cards/card_table.h"
#include "game/game_events.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/statistics/statistics_record.h"
#include "settings/settings_store.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/memory_profile.h"

namespace {

constexpr int32_t kStandardOne = kOptionStandard;
constexpr int32_t kStandardThree = kOptionStandard | kOptionDrawThree;
constexpr int32_t kVegasOne = kOptionVegas;
constexpr int32_t kVegasHoldOne = kOptionVegas | kOptionKeepScore;
constexpr int32_t kNoScoring = 0;

class StatisticsCountingTest : public testing::Test {
 protected:
  // The in-memory profile is a member with an initializer, so it is already in place when this
  // runs. Counting has to be installed before the first deal, or that game would begin unseen.
  void SetUp() override {
    IniPath = u"C:\\Games\\Quenlore.ini";
    InstallStatisticsCounting();
    StartHeadlessKlondike(7, kStandardOne);
  }
  void TearDown() override {
    EndHeadlessKlondike();
    // The handlers and the record outlive the fixture, so empty handlers and a cleared record keep
    // this test's games out of the next one.
    InstallGameEvents(GameEvents());
    ResetStatisticsRecord();
  }

  // One letter per step: m a card moves (a stock click), d a new deal, w the game is won
  // by its last card; S T V H N set Standard draw one or three, Vegas, Vegas Hold, no scoring.
  static void Play(const std::string& steps) {
    for (char step : steps) {
      switch (step) {
        case 'm': ClickStock(); break;
        case 'd': NewDeal(); break;
        case 'w': WinByTheLastCard(); break;
        // The letters for modes change the setting without dealing. The game under way still
        // counts in the mode it began in, so a script needs a d before the new mode takes effect:
        // in "Tdmd" the first d deals the draw-three game and the second one counts it as lost.
        case 'S': m_options = kStandardOne; break;
        case 'T': m_options = kStandardThree; break;
        case 'V': m_options = kVegasOne; break;
        case 'H': m_options = kVegasHoldOne; break;
        case 'N': m_options = kNoScoring; break;
      }
    }
  }

  // The table is replaced by a position one card from the win, which a double-click plays.
  static void WinByTheLastCard() {
    // No deal happens here, so the win belongs to the game already in progress, with the moves it
    // has had. 13 + 13 + 13 + 12 cards are home, which leaves the King of spades as the 52nd.
    TheTable().ClearAllRegions();
    LayFoundation(0, kClubs, 13);
    LayFoundation(1, kDiamonds, 13);
    LayFoundation(2, kHearts, 13);
    LayFoundation(3, kSpades, 12);
    LayPile(*game.tableau[2], {CardOf(13, kSpades)});
    DoubleClickPile(*game.tableau[2], 1);
  }

  MemoryProfile& files = InstallMemoryProfile();
};

// The streak is signed: 2 means two wins in a row, -2 two losses, 0 no game yet. The longest
// streaks are both plain lengths, so a run of three losses is 3 there.
struct Figures {
  uint32_t played, won;
  int32_t streak;
  uint32_t longestWins, longestLosses;
};

void ExpectFigures(const ModeStatistics& s, const Figures& f) {
  EXPECT_EQ(s.played, f.played);
  EXPECT_EQ(s.won, f.won);
  EXPECT_EQ(s.currentStreak, f.streak);
  EXPECT_EQ(s.longestWinningStreak, f.longestWins);
  EXPECT_EQ(s.longestLosingStreak, f.longestLosses);
}

TEST_F(StatisticsCountingTest, GamesCountAtTheirDealOrWinInTheModeTheyBeganIn) {
  struct Case {
    const char* what;
    const char* steps;
    int boardMode;
    bool drawThree;
    Figures expected;
  };
  // A deal counts the game before it as lost if that game had a move and was not won. In
  // "mwVdmdmdSdmw" the two md pairs are Vegas losses, the game dealt by the second of them is left
  // without a move and counts nowhere, and Standard gets the wins at both ends.
  const Case cases[] = {
      {"a win", "mw", 0, false, {1, 1, 1, 1, 0}},
      {"a deal abandons a game with a move", "md", 0, false, {1, 0, -1, 0, 1}},
      {"dealing again without a move counts nothing", "ddd", 0, false, {0, 0, 0, 0, 0}},
      {"a game is counted once, however many moves", "mmmdd", 0, false, {1, 0, -1, 0, 1}},
      {"won, won, lost three times, won", "mwdmwdmdmdmdmw", 0, false, {6, 3, 1, 2, 3}},
      {"a win is not counted again by the next deal", "mwd", 0, false, {1, 1, 1, 1, 0}},
      {"Vegas games leave the Standard streak alone", "mwVdmdmdSdmw", 0, false, {2, 2, 2, 2, 0}},
      {"... and have a streak of their own", "mwVdmdmdSdmw", 1, false, {2, 0, -2, 0, 2}},
      {"Vegas Hold counts apart from Vegas", "Hdmw", 2, false, {1, 1, 1, 1, 0}},
      {"draw three counts apart from draw one", "Tdmd", 0, true, {1, 0, -1, 0, 1}},
      {"the mode a game began in takes its count", "mVd", 0, false, {1, 0, -1, 0, 1}},
      {"games without scoring count nowhere", "Ndmdmw", 0, false, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both copies have to go before each case: with the record alone cleared, the figures of the
    // case before would be read back from the profile.
    ResetStatisticsRecord();
    files.files.clear();
    StartHeadlessKlondike(7, kStandardOne);
    Play(c.steps);
    ExpectFigures(StatisticsOf(c.boardMode, c.drawThree), c.expected);
    if (std::string(c.steps).find('N') != std::string::npos) {
      for (int mode = 0; mode < kStatisticsBoardModes; ++mode) EXPECT_EQ(StatisticsOf(mode, false).played, 0u);
    }
  }
}

TEST_F(StatisticsCountingTest, TimesAreTakenFromTimedWinsOnly) {
  // The best is 200 and the average (300 + 200 + 400) / 3 = 300. If the untimed win below were
  // taken in, its 50 would become the best and pull the average under 300.
  const uint32_t seconds[] = {300, 200, 400};
  m_options = kStandardOne | kOptionTimedGame;
  for (uint32_t s : seconds) {
    NewDeal();
    ClickStock();
    // Written after the deal and just before the win, so that the win is timed with this figure.
    game.elapsedSeconds = s;
    WinByTheLastCard();
  }
  m_options = kStandardOne;  // a win without the clock has no time
  NewDeal();
  ClickStock();
  game.elapsedSeconds = 50;
  WinByTheLastCard();

  const ModeStatistics& s = StatisticsOf(0, false);
  EXPECT_EQ(s.won, 4u);
  EXPECT_EQ(s.timedWins, 3u);
  EXPECT_EQ(s.bestSeconds, 200u);
  EXPECT_EQ(AverageWinSeconds(s), 300u);
}

TEST_F(StatisticsCountingTest, EachCountIsWrittenToItsOwnSectionAndReadBack) {
  // One win, then a game abandoned after a move: two played and a streak of -1.
  Play("mwdmd");
  ASSERT_NE(files.Find(IniPath, kStatisticsSection, u"Mode0-Draw1-Played"), nullptr);
  EXPECT_EQ(*files.Find(IniPath, kStatisticsSection, u"Mode0-Draw1-Played"), u"2");
  EXPECT_EQ(*files.Find(IniPath, kStatisticsSection, u"Mode0-Draw1-Streak"), u"-1");
  ASSERT_EQ(files.files.size(), 1u);
  for (const MemoryProfileSection& section : files.files.begin()->second)
    EXPECT_EQ(section.name, kStatisticsSection);  // nothing else in the file is touched

  ResetStatisticsRecord();
  const ModeStatistics& read = StatisticsOf(0, false);
  ExpectFigures(read, {2, 1, -1, 1, 1});
}

TEST_F(StatisticsCountingTest, ResetZeroesTheFiguresAndDeletesTheSection) {
  Play("mwmd");
  ResetStatistics();
  EXPECT_EQ(StatisticsOf(0, false).played, 0u);
  EXPECT_EQ(files.Find(IniPath, kStatisticsSection, u"Mode0-Draw1-Played"), nullptr);
  // Reading afresh shows that the zeroes hold in the profile as well, not just in memory.
  ResetStatisticsRecord();
  EXPECT_EQ(StatisticsOf(0, false).played, 0u);
}

// With no games played the share is 0 rather than a division by zero. One win in three gives 33,
// while two in three is 66.7 and must give 67, which cutting off the fraction would miss. A win
// after two losses sets the streak to 1 instead of adding to -2.
TEST(StatisticsFiguresTest, WinShareIsRoundedAndStreaksTurnOnTheFirstOtherResult) {
  ModeStatistics s;
  EXPECT_EQ(WinSharePercent(s), 0u);
  CountWin(s, false, 0);
  CountLoss(s);
  CountLoss(s);
  EXPECT_EQ(WinSharePercent(s), 33u);
  EXPECT_EQ(s.currentStreak, -2);
  CountWin(s, false, 0);
  EXPECT_EQ(s.currentStreak, 1);
  EXPECT_EQ(WinSharePercent(s), 50u);
  CountWin(s, false, 0);
  EXPECT_EQ(WinSharePercent(s), 60u);
  s.won = 2;
  s.played = 3;
  EXPECT_EQ(WinSharePercent(s), 67u);
}

}  // namespace
