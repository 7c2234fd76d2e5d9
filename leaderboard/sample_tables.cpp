/*
 * Fills the first slots of both tables of each board, times rising in one and points falling in
 * the other. Each slot takes three draws from the shared generator (name, points, name), so
 * changing their number shifts what later users of it get.
 */
#include "leaderboard/sample_tables.h"

#include "cards/shared_random.h"
#include "leaderboard/leaderboard_tables.h"

namespace {

constexpr const char16_t* kSampleNames[] = {u"Player1", u"Player2", u"Player3", u"TestUser", u"RandomGuy", u"AI_Player",
                                            u"John",    u"Jane",    u"Bob",     u"Alice",    u"NoBody"};
constexpr uint32_t kSampleNameCount = sizeof(kSampleNames) / sizeof(kSampleNames[0]);
constexpr int kSampleSlots = 5;

uint32_t Draw() { return static_cast<uint32_t>(NextRandom()); }
std::u16string DrawName() { return kSampleNames[Draw() % kSampleNameCount]; }

}  // namespace

void SeedSampleTables(uint32_t now) {
  for (BoardTables& board : leaderboards) {
    for (uint32_t k = 0; k < kSampleSlots; ++k) {
      LeaderboardEntry& timed = board.byTime[k];
      timed.name = DrawName();
      timed.seconds = 9930 + 1777 * k;
      // Slot 0 gets 1 to 13 points, slot 1 gets 14 to 26: the ranges never overlap.
      timed.points = 13 * k + 1 + Draw() % 13;
      // Slot 4 is still 740736 seconds before now.
      timed.date = now - 1234560 + 123456 * k;

      LeaderboardEntry& scored = board.byPoints[k];
      scored.name = DrawName();
      scored.seconds = 9930 + 1333 * k;
      scored.points = 10 - k;
      scored.date = now - 1034560 + 103456 * k;
    }
  }
}
