/*
 * Checks that the winnable-only option is stored and reloaded, and that deals made under it can
 * really be won. Settings go to an in-memory profile, while a solver workspace owned by the
 * fixture proves each dealt number again, independently of the supply that chose it. The supply
 * also works ahead on another thread, so one check has to wait for it. TearDown ends the option
 * before the table goes away and clears the settings path last.
 */
#include "shell/deals/winnable_option.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/deals/deal_numbers.h"
#include "game/deals/winnable_supply.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/solver/klondike_solver.h"
#include "settings/settings_store.h"
#include "tests/support/headless_klondike.h"
#include "tests/support/memory_profile.h"

namespace {

class WinnableOptionTest : public testing::Test {
 protected:
  void SetUp() override { IniPath = u"C:\\Games\\Quenlore.ini"; }
  void TearDown() override {
    EndWinnableOnly();
    EndHeadlessKlondike();
    IniPath.clear();
  }
  // Built with the fixture, before SetUp, so the profile is in place before a test loads or stores
  // the option.
  MemoryProfile& files = InstallMemoryProfile();
  SolverWorkspacePtr workspace = MakeSolverWorkspace(18);
};

// Solves the numbered deal from its starting position under the given rules. Just a found win
// counts: reaching the node or time limit returns false, the same as a proven loss.
bool ProvenWinnable(SolverWorkspace& workspace, uint32_t number, SolverRules rules) {
  return SolvePosition(workspace, DealPosition(number, rules), {.maxNodes = 5'000'000, .maxSeconds = 60}).verdict ==
         SolveVerdict::kWon;
}

TEST_F(WinnableOptionTest, OffUnlessStoredAndStoredWhenChanged) {
  LoadWinnableOnly();
  EXPECT_FALSE(WinnableOnly());
  EXPECT_EQ(files.Find(IniPath, u"Deals", u"WinnableOnly"), nullptr);  // nothing written for a player who never asks

  SetWinnableOnly(true);
  ASSERT_NE(files.Find(IniPath, u"Deals", u"WinnableOnly"), nullptr);
  EXPECT_EQ(*files.Find(IniPath, u"Deals", u"WinnableOnly"), u"1");
  // Ending switches the option off in memory but leaves the stored 1 alone, which is why loading
  // afterwards turns it on again.
  EndWinnableOnly();
  EXPECT_FALSE(WinnableOnly());
  LoadWinnableOnly();
  EXPECT_TRUE(WinnableOnly());
  SetWinnableOnly(false);
  EXPECT_EQ(*files.Find(IniPath, u"Deals", u"WinnableOnly"), u"0");
}

// The rules follow m_options at each deal, so the solver must be given the matching ones: Vegas
// with draw three first, then Standard drawing one card.
TEST_F(WinnableOptionTest, EveryNewDealIsProvenWinnableUnderTheRulesInForce) {
  StartHeadlessKlondike(5, kOptionVegas | kOptionDrawThree);
  SetWinnableOnly(true);
  const SolverRules vegasDrawThree{.drawThree = true, .vegas = true};
  for (int deal = 0; deal < 4; ++deal) {
    NewDeal();
    EXPECT_TRUE(ProvenWinnable(*workspace, CurrentDealNumber(), vegasDrawThree)) << CurrentDealNumber();
  }
  // The worker prepares numbers for the rules of the last deal while it is played.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Polls because the worker finishes at its own pace. The deadline keeps a stalled worker from
  // hanging the test; the check below then fails instead.
  while (PreparedWinnableDeals(vegasDrawThree) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GT(PreparedWinnableDeals(vegasDrawThree), 0);

  // Changed while numbers for the old rules are already prepared, so the next deal must be chosen
  // for the new rules.
  m_options = kOptionStandard;
  NewDeal();
  EXPECT_TRUE(ProvenWinnable(*workspace, CurrentDealNumber(), {.drawThree = false})) << CurrentDealNumber();

  // Restarting keeps the deal; switching the option off brings the shared generator's deals back.
  const uint32_t number = CurrentDealNumber();
  // The option is still on here, and a restart must not swap the deal for another prepared number.
  RestartDeal();
  EXPECT_EQ(CurrentDealNumber(), number);
  SetWinnableOnly(false);
  const uint32_t state = 42;
  DealNumber(state);
  EXPECT_EQ(CurrentDealNumber(), state);
}

}  // namespace
