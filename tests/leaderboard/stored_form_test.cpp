/*
 * Checks the text form of a table: one line per entry, with a name and three numbers after the
 * first equals sign. The key decides whether seconds or points come first. Parsing starts from a
 * table full of marked entries, which shows the slots the parser wrote and those it left alone.
 * The last test formats a table and parses it back under both keys.
 */
#include "leaderboard/stored_form.h"

#include <gtest/gtest.h>

namespace {

LeaderboardTable Marked() {
  LeaderboardTable table;
  for (LeaderboardEntry& entry : table) entry = {u"keep", 1, 2, 3};
  return table;
}

TEST(StoredFormTest, LinesFillSlotsInOrderAndMalformedOnesAreSkipped) {
  // Numbers are read leniently: -5 wraps to 4294967291, 99999999999 stops at 4294967295, 12x gives
  // 12 and a missing number gives 0. In the last case " Jane" reads as 0, which shifts 10 and 20
  // along and leaves 30 unused.
  struct Case {
    const char16_t* text;
    TableKey key;
    LeaderboardEntry first;
  } cases[] = {
      {u"Entry0=Ann,120,250,99\n", TableKey::kTime, {u"Ann", 120, 250, 99}},
      {u"Entry0=Ann,250,120,99\n", TableKey::kPoints, {u"Ann", 120, 250, 99}},
      {u"Entry7=Ann,1,2,3", TableKey::kTime, {u"Ann", 1, 2, 3}},  // the slot number is ignored
      {u"no equals sign,1,2,3\nE=Bo,4,5,6\n", TableKey::kTime, {u"Bo", 4, 5, 6}},
      {u"E=two,1,2\r\nE=Cy,7,8,9\r\n", TableKey::kTime, {u"Cy", 7, 8, 9}},
      {u"E=a=b,1,2,3", TableKey::kTime, {u"a=b", 1, 2, 3}},
      {u"E=,4294967295, -5 ,12x", TableKey::kTime, {u"", 4294967295u, 4294967291u, 12}},
      {u"E=Big,99999999999,+7,", TableKey::kTime, {u"Big", 4294967295u, 7, 0}},
      // A comma in a name splits it: the rest is taken as the first number.
      {u"E=Doe, Jane,10,20,30", TableKey::kTime, {u"Doe", 0, 10, 20}},
  };
  for (const Case& c : cases) {
    LeaderboardTable table = Marked();
    ParseStoredTable(c.text, c.key, table);
    // Eight characters fit within even the shortest text, so the range stays inside the literal.
    EXPECT_EQ(table[0].name, c.first.name) << std::string(c.text, c.text + 8);
    EXPECT_EQ(table[0].seconds, c.first.seconds) << table[0].seconds;
    EXPECT_EQ(table[0].points, c.first.points);
    EXPECT_EQ(table[0].date, c.first.date);
    EXPECT_EQ(table[1].name, u"keep") << "slots no line reaches keep their contents";
  }
}

TEST(StoredFormTest, AtMostTenLinesAreRead) {
  std::u16string text;
  // Twelve lines compete for ten slots, and the letter in the first number's place reads as 0.
  for (int j = 0; j < 12; ++j) text += u"E=n," + std::u16string(1, u'a' + j) + u",0,0\n";
  LeaderboardTable table = Marked();
  ParseStoredTable(text, TableKey::kPoints, table);
  EXPECT_EQ(table[9].name, u"n");
  EXPECT_EQ(table[9].date, 0u);
}

TEST(StoredFormTest, FormattedTablesReadBackUnchanged) {
  LeaderboardTable table;
  // 4294967244 is -52 held unsigned. Slots 1 and 2 stay empty but must still be written: slot
  // numbers are ignored on reading, so X would otherwise move up from slot 3.
  table[0] = {u"Zoë", 4294967295u, 4294967244u, 0};
  table[3] = {u"X", 1, 2, 3};
  for (TableKey key : {TableKey::kTime, TableKey::kPoints}) {
    const std::u16string text = FormatStoredTable(table, key);
    LeaderboardTable back = Marked();
    ParseStoredTable(text, key, back);
    for (int j = 0; j < kLeaderboardSlots; ++j) {
      EXPECT_EQ(back[j].name, table[j].name);
      EXPECT_EQ(back[j].seconds, table[j].seconds);
      EXPECT_EQ(back[j].points, table[j].points);
      EXPECT_EQ(back[j].date, table[j].date);
    }
  }
}

}  // namespace
