// The best results of won games: per board mode (0 Standard, 1 Vegas, 2 Vegas
// Hold) one table ordered by time and one ordered by points, ten slots each,
// index 0 the best. They live for the run and are stored in the encoded INI
// sections "Mode<d>-Time" and "Mode<d>-Points".
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kBoardModes = 3;
constexpr int kLeaderboardSlots = 10;

struct LeaderboardEntry {
  std::u16string name;
  uint32_t seconds = 0;  // elapsed seconds of the won game
  uint32_t points = 0;   // the bits of the signed score
  uint32_t date = 0;     // seconds since 1970-01-01 00:00 UTC
};

using LeaderboardTable = std::array<LeaderboardEntry, kLeaderboardSlots>;

// Which key orders a table; also the order of the two numbers after the name
// in its stored lines.
enum class TableKey { kTime, kPoints };

struct BoardTables {
  LeaderboardTable byTime;
  LeaderboardTable byPoints;
};

// Program-wide tables; read them after EnsureLeaderboardLoaded.
extern std::array<BoardTables, kBoardModes> leaderboards;

// A slot counts as empty when its table's key is 0: the view hides it and the
// next insertion drops it.
bool IsShown(const LeaderboardEntry& entry, TableKey key);

// Loads the tables once per run; seeds and saves the samples when nothing is stored.
void EnsureLeaderboardLoaded();
// Bit 0: the result enters the time table; bit 1: it enters the points table.
int QualifiesForLeaderboard(int boardMode, uint32_t seconds, int32_t points);
// Inserts the result into both tables of the mode as far as it qualifies, then saves.
void RecordResult(int boardMode, const std::u16string& name, uint32_t seconds, int32_t points);
void SaveLeaderboards();
// Asks first; on yes empties the tables in memory and stores them empty.
void ResetLeaderboards();

// Back to the contents before any load, not loaded (for tests).
void ForgetLeaderboards();
