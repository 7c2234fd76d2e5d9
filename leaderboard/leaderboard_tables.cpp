#include "leaderboard/leaderboard_tables.h"

#include "leaderboard/leaderboard_ui.h"
#include "leaderboard/sample_tables.h"
#include "leaderboard/stored_form.h"
#include "platform/modal_ui.h"
#include "settings/settings_store.h"

namespace {

// What every slot holds before anything is loaded.
const LeaderboardEntry kUnloadedEntry{u"XXX", 0, 0, 4294967295u};

std::array<BoardTables, kBoardModes> Filled(const LeaderboardEntry& entry) {
  std::array<BoardTables, kBoardModes> tables;
  for (BoardTables& board : tables) {
    board.byTime.fill(entry);
    board.byPoints.fill(entry);
  }
  return tables;
}

bool loaded = false;

// A working list in rank order; inserting keeps equal keys ahead of the newcomer.
struct RankedList {
  LeaderboardTable entries;
  int count = 0;
};

// Points rank as signed numbers so that a negative Vegas total ranks below every
// positive one; they are stored as the same 32 bits.
bool Beats(const LeaderboardEntry& a, const LeaderboardEntry& b, TableKey key) {
  if (key == TableKey::kTime) return a.seconds < b.seconds;
  return static_cast<int32_t>(a.points) > static_cast<int32_t>(b.points);
}

void Insert(RankedList& list, const LeaderboardEntry& entry, TableKey key) {
  if (list.count == kLeaderboardSlots && !Beats(entry, list.entries[kLeaderboardSlots - 1], key)) return;
  int position = 0;
  while (position < list.count && !Beats(entry, list.entries[position], key)) ++position;
  const int last = list.count < kLeaderboardSlots ? list.count : kLeaderboardSlots - 1;
  for (int i = last; i > position; --i) list.entries[i] = std::move(list.entries[i - 1]);
  list.entries[position] = entry;
  if (list.count < kLeaderboardSlots) ++list.count;
}

void InsertResult(LeaderboardTable& table, const LeaderboardEntry& result, TableKey key) {
  RankedList list;
  for (const LeaderboardEntry& entry : table)
    if (IsShown(entry, key)) Insert(list, entry, key);
  // A result without its key would rank first yet stay hidden, and push out a real entry.
  if (IsShown(result, key)) Insert(list, result, key);
  for (int slot = 0; slot < kLeaderboardSlots; ++slot)
    table[slot] = slot < list.count ? std::move(list.entries[slot]) : LeaderboardEntry{};
}

// A comma would split the name when read back, a line end the whole entry.
std::u16string StorableName(std::u16string name) {
  for (char16_t& c : name) {
    if (c == u',') c = u';';
    if (c < u' ') c = u' ';
  }
  return name;
}

bool ValidBoardMode(int boardMode) { return boardMode >= 0 && boardMode < kBoardModes; }

std::u16string SectionName(int boardMode, TableKey key) {
  return u"Mode" + std::u16string(1, static_cast<char16_t>(u'0' + boardMode)) +
         (key == TableKey::kTime ? u"-Time" : u"-Points");
}

// True when any section held data.
bool LoadStoredTables() {
  bool found = false;
  for (int mode = 0; mode < kBoardModes; ++mode) {
    for (TableKey key : {TableKey::kTime, TableKey::kPoints}) {
      const std::u16string text = ReadEncodedSection(SectionName(mode, key));
      if (!text.empty()) found = true;
      BoardTables& board = leaderboards[mode];
      ParseStoredTable(text, key, key == TableKey::kTime ? board.byTime : board.byPoints);
    }
  }
  return found;
}

}  // namespace

std::array<BoardTables, kBoardModes> leaderboards = Filled(kUnloadedEntry);

bool IsShown(const LeaderboardEntry& entry, TableKey key) {
  return (key == TableKey::kTime ? entry.seconds : entry.points) != 0;
}

void EnsureLeaderboardLoaded() {
  if (loaded) return;
  loaded = true;
  if (LoadStoredTables()) return;
  SeedSampleTables(Ui().currentTime());
  SaveLeaderboards();
}

int QualifiesForLeaderboard(int boardMode, uint32_t seconds, int32_t points) {
  if (!ValidBoardMode(boardMode)) return 0;
  EnsureLeaderboardLoaded();
  const BoardTables& board = leaderboards[boardMode];
  const LeaderboardEntry result{u"", seconds, static_cast<uint32_t>(points), 0};
  int bits = 0;
  const LeaderboardEntry& lastByTime = board.byTime[kLeaderboardSlots - 1];
  if (IsShown(result, TableKey::kTime) &&
      (!IsShown(lastByTime, TableKey::kTime) || Beats(result, lastByTime, TableKey::kTime)))
    bits |= 1;
  const LeaderboardEntry& lastByPoints = board.byPoints[kLeaderboardSlots - 1];
  if (IsShown(result, TableKey::kPoints) &&
      (!IsShown(lastByPoints, TableKey::kPoints) || Beats(result, lastByPoints, TableKey::kPoints)))
    bits |= 2;
  return bits;
}

void RecordResult(int boardMode, const std::u16string& name, uint32_t seconds, int32_t points) {
  if (!ValidBoardMode(boardMode)) return;
  EnsureLeaderboardLoaded();
  const LeaderboardEntry result{StorableName(name), seconds, static_cast<uint32_t>(points), Ui().currentTime()};
  InsertResult(leaderboards[boardMode].byTime, result, TableKey::kTime);
  InsertResult(leaderboards[boardMode].byPoints, result, TableKey::kPoints);
  SaveLeaderboards();
}

void SaveLeaderboards() {
  for (int mode = 0; mode < kBoardModes; ++mode) {
    WriteEncodedSection(SectionName(mode, TableKey::kTime),
                        FormatStoredTable(leaderboards[mode].byTime, TableKey::kTime));
    WriteEncodedSection(SectionName(mode, TableKey::kPoints),
                        FormatStoredTable(leaderboards[mode].byPoints, TableKey::kPoints));
  }
}

void ResetLeaderboards() {
  bool yes;
  {
    ModalUiScope modal;
    yes = Ui().confirmReset();
  }
  if (!yes) return;
  // Stored as empty tables rather than deleted: with no sections the next start would
  // seed the invented sample players again. Emptied in memory too, or the next result
  // would write the old scores back.
  leaderboards = Filled(kUnloadedEntry);
  loaded = true;
  SaveLeaderboards();
  Ui().repaintView();
}

void ForgetLeaderboards() {
  leaderboards = Filled(kUnloadedEntry);
  loaded = false;
}
