/*
 * Tests how leaderboards are loaded, ranked, recorded, saved and reset, on an INI file kept in
 * memory. Tables load once through EnsureLeaderboardLoaded and then live in the global
 * leaderboards; ForgetLeaderboards followed by another load plays the next program start. An empty
 * INI file makes the load seed sample players, so tests that need empty boards store unreadable
 * text first. RecordResult loads if necessary, inserts into both rankings where the result
 * qualifies, and saves.
 */
#include "leaderboard/leaderboard_tables.h"

#include <gtest/gtest.h>

#include "cards/shared_random.h"
#include "leaderboard/entry_format.h"
#include "leaderboard/stored_form.h"
#include "settings/settings_store.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/leaderboard_double.h"

namespace {

class LeaderboardTest : public testing::Test {
 protected:
  void SetUp() override { memory = &InstallMemoryLeaderboard(); }
  // Installs once more so that the tables and answers of this test do not reach later ones.
  void TearDown() override { InstallMemoryLeaderboard(); }

  // Loaded tables whose time and points tables are full: slot j holds 210 + 10 j
  // seconds and 100 - 10 j points (the tenth: 300 seconds, 10 points).
  void FillBoardZero() {
    // Has to come before the load. Otherwise samples would fill the boards of the other modes,
    // which some tests expect to be empty.
    memory->StoreUnreadableText();
    EnsureLeaderboardLoaded();
    for (int j = 0; j < kLeaderboardSlots; ++j) {
      // Seconds rise while points fall with j, so the same entry belongs in slot j of both tables.
      // The names run from P0 to P9.
      const LeaderboardEntry entry{u"P" + std::u16string(1, u'0' + j), 210u + 10u * j, 100u - 10u * j, 5u};
      leaderboards[0].byTime[j] = entry;
      leaderboards[0].byPoints[j] = entry;
    }
  }

  MemoryLeaderboard* memory = nullptr;
};

// A time table of board mode 0 as the program stores it: Ada, 75 seconds, 1200
// points, then nine free slots. The line pins the stored form (its starting offset,
// suffix and checksum): a change would leave every stored leaderboard unreadable.
constexpr char16_t kStoredTimeTable[] =
    u"24967,17,56,53,58,55,60,57,75,72,137,131,134,129,89,31,70,67,72,69,74,71,89,85,151,145,148,143,"
    u"103,45,84,81,86,83,88,85,103,98,165,159,162,157,117,59,98,95,100,97,102,99,117,111,179,173,176,"
    u"171,131,73,112,109,114,111,116,113,131,124,193,187,190,185,145,87,126,123,128,125,130,127,145,"
    u"137,207,201,204,199,159,101,140,137,142,139,144,141,159,150,221,215,218,213,173,115,154,151,156,"
    u"153,158,155,173,163,235,229,232,227,187,129,168,165,170,167,172,169,187,176,249,243,246,241,201,"
    u"143,182,183,184,185,186,187,188,189,197,192,188,193,194,197,197,193,203,206,196,250,254,220,217,"
    u"205,279,273,276,271,231,276,219,291,292,222,281,";

TEST_F(LeaderboardTest, AStoredLineReadsAndIsWrittenBackUnchanged) {
  // Only this one section is stored. It is enough for the load to find data and seed no samples.
  WriteSectionText(u"Mode0-Time", kStoredTimeTable);
  EnsureLeaderboardLoaded();
  const LeaderboardEntry& first = leaderboards[0].byTime[0];
  EXPECT_EQ(first.name, u"Ada");
  EXPECT_EQ(first.seconds, 75u);
  EXPECT_EQ(first.points, 1200u);
  EXPECT_EQ(first.date, 1700000000u);
  // Zero seconds mark a free slot in the time table.
  EXPECT_EQ(leaderboards[0].byTime[1].seconds, 0u);
  SaveLeaderboards();
  // An equal text shows that loading lost nothing, not even in the free slots. Reading a section
  // adds the line end that the constant leaves out.
  EXPECT_EQ(ReadSectionText(u"Mode0-Time"), std::u16string(kStoredTimeTable) + u"\r\n");
}

TEST_F(LeaderboardTest, QualificationAtTheTenthEntry) {
  struct Case {
    uint32_t seconds;
    int32_t points;
    // Bit 1 stands for the time table and bit 2 for the points table, so 3 means both.
    int bits;
  } cases[] = {
      {300, 10, 0},                                          // equal keys do not beat the tenth entry
      {299, 10, 1}, {300, 11, 2}, {299, 11, 3}, {0, 11, 2},  // no clock: never the time table
      {299, 0, 1},                                           // no points: never the points table
      {299, -5, 1},                                          // a negative total ranks below every positive one
  };
  FillBoardZero();
  for (const Case& c : cases)
    EXPECT_EQ(QualifiesForLeaderboard(0, c.seconds, c.points), c.bits) << c.seconds << " s, " << c.points;
  EXPECT_EQ(QualifiesForLeaderboard(1, 0, 0), 0) << "an empty table still needs a key";
  // In an empty table a negative total does qualify; only zero counts as having no points.
  EXPECT_EQ(QualifiesForLeaderboard(1, 1, -1), 3);
  // Board modes run from 0 to 2. Others qualify for nothing instead of reaching outside the
  // tables.
  EXPECT_EQ(QualifiesForLeaderboard(3, 1, 1), 0);
  EXPECT_EQ(QualifiesForLeaderboard(-1, 1, 1), 0);
}

TEST_F(LeaderboardTest, AQualifyingResultPushesTheTenthEntryOut) {
  FillBoardZero();
  // 299 seconds beat the tenth entry's 300 and 11 points beat its 10, so the new result takes slot
  // 9 in both tables while slot 8 stays where it is.
  RecordResult(0, u"New", 299, 11);
  // A reference, not a copy, so it also shows the state after the second result below.
  const LeaderboardTable& byTime = leaderboards[0].byTime;
  EXPECT_EQ(byTime[9].name, u"New");
  EXPECT_EQ(byTime[9].seconds, 299u);
  EXPECT_EQ(byTime[8].seconds, 290u);
  const LeaderboardTable& byPoints = leaderboards[0].byPoints;
  EXPECT_EQ(byPoints[9].name, u"New");
  EXPECT_EQ(byPoints[9].points, 11u);
  // The date comes from the test clock, unlike the 5 in the prepared entries.
  EXPECT_EQ(byPoints[9].date, memory->now);

  RecordResult(0, u"Late", 300, 10);  // qualifies for neither: nothing moves
  EXPECT_EQ(byTime[9].name, u"New");
  EXPECT_EQ(byPoints[9].name, u"New");
}

TEST_F(LeaderboardTest, EqualKeysKeepTheOrderTheyWereMadeIn) {
  FillBoardZero();
  // 250 seconds and 60 points are the values of P4 in slot 4 of both tables, so a tie arises in
  // both at once. A later result goes behind its equals: First lands in slot 5 and Second in slot
  // 6.
  RecordResult(0, u"First", 250, 60);
  RecordResult(0, u"Second", 250, 60);
  const LeaderboardTable& byTime = leaderboards[0].byTime;
  EXPECT_EQ(byTime[4].name, u"P4");  // the 250 seconds already there stays ahead
  EXPECT_EQ(byTime[5].name, u"First");
  EXPECT_EQ(byTime[6].name, u"Second");
  const LeaderboardTable& byPoints = leaderboards[0].byPoints;
  EXPECT_EQ(byPoints[4].name, u"P4");
  EXPECT_EQ(byPoints[5].name, u"First");
  EXPECT_EQ(byPoints[6].name, u"Second");
}

TEST_F(LeaderboardTest, ResultsWithoutClockOrPointsStayOutOfThatTable) {
  FillBoardZero();
  // 95 points belong between the 100 of slot 0 and the 90 of slot 1.
  RecordResult(0, u"Untimed", 0, 95);
  EXPECT_EQ(leaderboards[0].byTime[9].name, u"P9") << "a hidden entry must not push out a real one";
  EXPECT_EQ(leaderboards[0].byPoints[1].name, u"Untimed");
  // 215 seconds belong between 210 and 220, so this result enters the time table at slot 1 and
  // leaves the points table alone.
  RecordResult(0, u"Pointless", 215, 0);
  EXPECT_EQ(leaderboards[0].byTime[1].name, u"Pointless");
  for (const LeaderboardEntry& entry : leaderboards[0].byPoints) EXPECT_NE(entry.name, u"Pointless");
}

TEST_F(LeaderboardTest, NegativeTotalsRankLastAndAreStoredAsTheirBits) {
  memory->StoreUnreadableText();
  RecordResult(2, u"Minus", 400, -52);
  // Recorded second but ranked first. Compared as unsigned numbers, the negative total would be
  // the largest and stay on top.
  RecordResult(2, u"Plus", 500, 3);
  const LeaderboardTable& byPoints = leaderboards[2].byPoints;
  EXPECT_EQ(byPoints[0].name, u"Plus");
  EXPECT_EQ(byPoints[1].name, u"Minus");
  // -52 is stored as 4294967296 - 52 = 4294967244. In a points section the points come before the
  // seconds.
  EXPECT_TRUE(memory->Section(u"Mode2-Points").starts_with(u"Entry0=Plus,3,500,1700000000\nEntry1=Minus,4294967244,"));
}

TEST_F(LeaderboardTest, CommasAndLineEndsInNamesAreReplacedWhenRecorded) {
  memory->StoreUnreadableText();
  // A comma separates the fields of a stored entry and a line end separates the entries, so either
  // one inside a name would shift what follows. The reload below shows that seconds and points
  // stay in place.
  RecordResult(0, u"Doe, Jane\nX", 100, 7);
  EXPECT_EQ(leaderboards[0].byTime[0].name, u"Doe; Jane X");
  ForgetLeaderboards();
  EnsureLeaderboardLoaded();
  EXPECT_EQ(leaderboards[0].byTime[0].name, u"Doe; Jane X");
  EXPECT_EQ(leaderboards[0].byTime[0].seconds, 100u);
  EXPECT_EQ(leaderboards[0].byPoints[0].points, 7u);
}

TEST_F(LeaderboardTest, RecordingWritesBothTablesOfEveryModeWithKeysFirst) {
  memory->StoreUnreadableText();
  RecordResult(1, u"Ann", 120, 250);
  // One result in one mode is enough to write the sections of all three modes.
  ASSERT_EQ(memory->StoredSections(), 6);
  std::u16string emptyRest;
  // In the mode that took the result, the free slots are stored with an empty name and zeros,
  // unlike the XXX entries of the untouched modes.
  for (int j = 1; j < 10; ++j) emptyRest += u"Entry" + std::u16string(1, u'0' + j) + u"=,0,0,0\n";
  EXPECT_EQ(memory->Section(u"Mode1-Time"), u"Entry0=Ann,120,250,1700000000\n" + emptyRest);
  EXPECT_EQ(memory->Section(u"Mode1-Points"), u"Entry0=Ann,250,120,1700000000\n" + emptyRest);
  // The load found text that is no table: the other modes keep their unloaded slots.
  EXPECT_TRUE(memory->Section(u"Mode0-Time").starts_with(u"Entry0=XXX,0,0,4294967295\n"));
}

TEST_F(LeaderboardTest, SavedTablesLoadBackUnchanged) {
  FillBoardZero();
  // 205 seconds take the first place by time, while -7 points do not get into the full points
  // table. The two tables thus hold different entries, and mixing them up on loading would show.
  RecordResult(0, u"Round", 205, -7);
  // A full copy, taken before the tables are forgotten, so that the reload has something to be
  // compared with.
  const auto saved = leaderboards;
  ForgetLeaderboards();
  EnsureLeaderboardLoaded();
  for (int mode = 0; mode < kBoardModes; ++mode)
    for (int j = 0; j < kLeaderboardSlots; ++j) {
      // Pointers to members let one loop body compare both tables of a mode.
      for (auto table : {&BoardTables::byTime, &BoardTables::byPoints}) {
        const LeaderboardEntry& a = (leaderboards[mode].*table)[j];
        const LeaderboardEntry& b = (saved[mode].*table)[j];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.seconds, b.seconds);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.date, b.date);
      }
    }
}

// One digit of the stored numbers changed by hand.
void EditSection(const std::u16string& section) {
  // Needs a stored section: with empty text the subtraction below would wrap around.
  std::u16string raw = ReadSectionText(section);
  raw.resize(raw.size() - 2);  // the line end
  char16_t& digit = raw[raw.find(u',') + 1];
  // The digit stays a digit (9 becomes 8, any other goes up by one), so the line keeps its shape
  // and only a number is wrong. In the stored table above, 17 would become 27.
  digit = digit == u'9' ? u'8' : digit + 1;
  WriteSectionText(section, raw);
}

TEST_F(LeaderboardTest, HandEditedSectionsAreIgnoredAndWithAllSixTheSamplesReturn) {
  FillBoardZero();
  SaveLeaderboards();
  const std::u16string sections[] = {u"Mode0-Time",   u"Mode0-Points", u"Mode1-Time",
                                     u"Mode1-Points", u"Mode2-Time",   u"Mode2-Points"};
  // With one section damaged the other five still count as data, so the load ignores that section
  // and seeds nothing.
  EditSection(sections[1]);
  ForgetLeaderboards();
  EnsureLeaderboardLoaded();
  EXPECT_EQ(leaderboards[0].byTime[9].seconds, 300u) << "the untouched sections load";
  EXPECT_EQ(leaderboards[0].byPoints[0].name, u"XXX") << "the edited one is ignored";

  for (const std::u16string& section : sections) EditSection(section);
  ForgetLeaderboards();
  // No section is readable any more, which the load treats like a first start. 02:45:30 and 10
  // points are the first sample entries.
  EnsureLeaderboardLoaded();
  EXPECT_EQ(FormatDuration(leaderboards[0].byTime[0].seconds), u"02:45:30");
  EXPECT_EQ(leaderboards[0].byPoints[0].points, 10u);
  EXPECT_EQ(memory->Section(u"Mode0-Points").substr(0, 7), u"Entry0=") << "the samples were saved at once";
}

TEST_F(LeaderboardTest, AFirstStartSeedsFiveSamplesPerTableAndSavesThem) {
  // The samples draw from the shared generator, so it is seeded before the load. The names and
  // points expected below depend on each draw and its order; an additional draw anywhere would
  // change them.
  SeedRandom(1);
  EnsureLeaderboardLoaded();
  EXPECT_EQ(memory->StoredSections(), 6);
  const BoardTables& board = leaderboards[0];
  // The shared generator from state 1: names and points drawn in slot order.
  EXPECT_EQ(board.byTime[0].name, u"Bob");
  EXPECT_EQ(board.byTime[0].points, 8u);
  EXPECT_EQ(board.byPoints[0].name, u"Alice");
  EXPECT_EQ(board.byTime[1].name, u"Player2");
  EXPECT_EQ(board.byTime[1].points, 21u);
  EXPECT_EQ(leaderboards[1].byTime[0].name, u"Jane");
  for (const BoardTables& b : leaderboards) {
    EXPECT_EQ(FormatDuration(b.byTime[0].seconds), u"02:45:30");
    for (uint32_t k = 0; k < 5; ++k) {
      // Fixed steps keep the samples sorted by time: 9930 seconds for the first, 9930 + 4 * 1777 =
      // 17038 for the fifth.
      EXPECT_EQ(b.byTime[k].seconds, 9930 + 1777 * k);
      // Points are random, but within a band of 13 for each slot: 1 to 13 for the first, 14 to 26
      // for the second.
      EXPECT_GE(b.byTime[k].points, 13 * k + 1);
      EXPECT_LE(b.byTime[k].points, 13 * k + 13);
      EXPECT_EQ(b.byPoints[k].seconds, 9930 + 1333 * k);
      EXPECT_EQ(b.byPoints[k].points, 10 - k);
      for (uint32_t date : {b.byTime[k].date, b.byPoints[k].date}) {
        // The subtraction is unsigned, so a date after now would wrap to a huge number and fail
        // the upper bound. Samples are 7 to 15 days old.
        EXPECT_GE(memory->now - date, 7u * 86400);
        EXPECT_LE(memory->now - date, 15u * 86400);
      }
    }
    // Slots behind the five samples keep the placeholder name and date of an unused entry.
    for (int k = 5; k < 10; ++k) {
      EXPECT_EQ(b.byTime[k].name, u"XXX");
      EXPECT_EQ(b.byPoints[k].date, 4294967295u);
    }
  }
}

TEST_F(LeaderboardTest, ResetAsksFirstAndOnYesEmptiesStorageAndMemory) {
  FillBoardZero();
  SaveLeaderboards();
  ResetLeaderboards();  // answered No
  EXPECT_EQ(memory->questions, 1);
  EXPECT_TRUE(memory->modalDuringQuestion);
  // The flag is up while the question is open and must be down again afterwards, also when the
  // answer is No.
  EXPECT_FALSE(modalUiActive);
  EXPECT_EQ(memory->StoredSections(), 6);
  EXPECT_EQ(leaderboards[0].byTime[0].name, u"P0");

  memory->answerReset = true;
  ResetLeaderboards();
  EXPECT_EQ(leaderboards[0].byTime[0].seconds, 0u);
  // One repaint in total, so the refused reset caused none.
  EXPECT_EQ(memory->repaints, 1);
  // Recording saves the tables from memory, so scores left there by the reset would return to the
  // INI file.
  RecordResult(0, u"After", 999, 1);  // must not write the old scores back
  EXPECT_EQ(leaderboards[0].byTime[0].name, u"After");
  EXPECT_EQ(leaderboards[0].byTime[1].seconds, 0u);
  EXPECT_EQ(leaderboards[0].byPoints[1].points, 0u);
}

// Deleted sections would make the next start seed the sample players again.
TEST_F(LeaderboardTest, AResetStaysEmptyAtTheNextStart) {
  FillBoardZero();
  SaveLeaderboards();
  memory->answerReset = true;
  ResetLeaderboards();
  std::u16string emptyTable;
  // One text serves time and points sections alike, because both keys of an empty entry are zero.
  for (int j = 0; j < kLeaderboardSlots; ++j)
    emptyTable += u"Entry" + std::u16string(1, u'0' + j) + u"=XXX,0,0,4294967295\n";
  const std::u16string sections[] = {u"Mode0-Time",   u"Mode0-Points", u"Mode1-Time",
                                     u"Mode1-Points", u"Mode2-Time",   u"Mode2-Points"};
  for (const std::u16string& section : sections) EXPECT_EQ(memory->Section(section), emptyTable) << "stored empty";

  ForgetLeaderboards();  // the next run, on the same INI file
  EnsureLeaderboardLoaded();
  for (const BoardTables& board : leaderboards) {
    for (int j = 0; j < kLeaderboardSlots; ++j) {
      // An entry whose key is zero is not shown, so the boards look empty although ten entries are
      // stored.
      EXPECT_FALSE(IsShown(board.byTime[j], TableKey::kTime));
      EXPECT_FALSE(IsShown(board.byPoints[j], TableKey::kPoints));
    }
  }
  // Samples would have been saved as soon as they were seeded, so unchanged sections prove that
  // the load made none.
  for (const std::u16string& section : sections) EXPECT_EQ(memory->Section(section), emptyTable) << "no samples";
}

}  // namespace
