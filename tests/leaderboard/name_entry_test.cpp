/*
 * Checks how a result gets its name, with scripted answers in place of a real dialog. The fixture
 * stores text that holds no table, so the tables start empty and an offered result takes slot 0 by
 * time and by points. Each case sets the remembered name and the answer, offers a result, then
 * compares the proposed, recorded and remembered names.
 */
#include "leaderboard/name_entry.h"

#include <gtest/gtest.h>

#include "leaderboard/leaderboard_tables.h"
#include "shell/shell_state.h"
#include "tests/leaderboard/leaderboard_double.h"

namespace {

class NameEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    memory = &InstallMemoryLeaderboard();
    memory->StoreUnreadableText();
  }
  void TearDown() override { InstallMemoryLeaderboard(); }
  MemoryLeaderboard* memory = nullptr;
};

TEST_F(NameEntryTest, AResultThatEarnsNoPlaceAsksNothing) {
  // An all-zero result earns no place even though the tables are empty.
  EXPECT_FALSE(OfferLeaderboardEntry(0, 0, 0));
  EXPECT_FALSE(OfferLeaderboardEntry(-1, 10, 10));  // no scoring
  EXPECT_EQ(memory->dialogs, 0);
  // The one section is the unreadable text from SetUp.
  EXPECT_EQ(memory->StoredSections(), 1) << "nothing was saved";
}

TEST_F(NameEntryTest, TheDialogRunsModalAndItsAnswerNamesTheResult) {
  // Forty letters are cut to 31. In the last case 30 letters are followed by a character of two
  // units, so a cut at 31 would split it and the name ends at 30. Confirming an empty text
  // remembers NoName, but cancelling leaves the remembered name as it was.
  struct Case {
    const char16_t* remembered;
    bool confirms;
    std::u16string typed;
    const char16_t* proposed;
    const char16_t* recorded;
    const char16_t* rememberedAfter;
  } cases[] = {
      {u"", false, u"", u"NoName", u"NoName", u""},
      {u"Kim", false, u"ignored", u"Kim", u"Kim", u"Kim"},
      {u"Kim", true, u"", u"Kim", u"NoName", u"NoName"},
      {u"", true, std::u16string(40, u'w'), u"NoName", u"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
       u"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"},
      // A character beyond the first plane is never cut in half.
      {u"", true, std::u16string(30, u'a') + u"\U0001F600b", u"NoName", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
       u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
  };
  for (const Case& c : cases) {
    // Starts each case with empty tables, so slot 0 can't hold an earlier case's result.
    SetUp();
    memory->SetLastName(c.remembered);
    memory->dialogConfirms = c.confirms;
    memory->dialogText = c.typed;
    EXPECT_TRUE(OfferLeaderboardEntry(1, 77, 5));
    EXPECT_TRUE(memory->modalDuringQuestion);
    // The flag has to be down again after a cancelled dialog as well as a confirmed one.
    EXPECT_FALSE(modalUiActive);
    EXPECT_EQ(memory->proposedName, c.proposed);
    EXPECT_EQ(leaderboards[1].byTime[0].name, c.recorded);
    EXPECT_EQ(leaderboards[1].byPoints[0].name, c.recorded);
    EXPECT_EQ(memory->LastName(), c.rememberedAfter);
  }
}

}  // namespace
