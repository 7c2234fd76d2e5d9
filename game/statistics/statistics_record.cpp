/*
 * Follows the game on the table from its first card move to its win or abandonment and enters it
 * in the statistics once. Mode and draw are fixed when counting begins, so options changed in
 * mid-game do not shift it to other figures. Each counted game saves the whole table, and clearing
 * the pending flag afterwards keeps it from being counted again.
 */
#include "game/statistics/statistics_record.h"

#include <string>

#include "game/game_events.h"
#include "game/klondike_game.h"
#include "game/options.h"
#include "game/scoring.h"
#include "game/statistics/statistics_text.h"
#include "settings/settings_store.h"

namespace {

struct Record {
  bool loaded = false;
  StatisticsTable table;
  bool pending = false;  // the game on the table has moved a card and is not counted yet
  int pendingMode = -1;
  bool pendingDrawThree = false;
};

Record record;

void EnsureLoaded() {
  if (record.loaded) return;
  record.table = ParseStatisticsSection(ReadSectionText(kStatisticsSection));
  record.loaded = true;
}

void Save() { WriteSectionText(kStatisticsSection, FormatStatisticsSection(record.table)); }

// The figures of the game awaiting its count, or null when it is not counted at all.
ModeStatistics* PendingFigures() {
  if (!record.pending || record.pendingMode < 0 || record.pendingMode >= kStatisticsBoardModes) return nullptr;
  // Loading must come before the first count: Save writes the whole table and would otherwise
  // replace the stored figures with nearly empty ones.
  EnsureLoaded();
  return &record.table.modes[record.pendingMode][record.pendingDrawThree ? 1 : 0];
}

void BeginCounting() {
  record.pending = true;
  record.pendingMode = BoardModeOf(m_options);
  record.pendingDrawThree = OptionSet(kOptionDrawThree);
}

}  // namespace

void InstallStatisticsCounting() {
  GameEvents events;
  events.cardsMoved = NoteCardsMoved;
  events.dealing = NoteGameAbandoned;
  events.gameWon = NoteGameWon;
  InstallGameEvents(events);
}

const StatisticsTable& Statistics() {
  EnsureLoaded();
  return record.table;
}

const ModeStatistics& StatisticsOf(int boardMode, bool drawThree) {
  static const ModeStatistics kNone;
  if (boardMode < 0 || boardMode >= kStatisticsBoardModes) return kNone;
  return Statistics().modes[boardMode][drawThree ? 1 : 0];
}

void ResetStatistics() {
  record.table = StatisticsTable();
  // Marked as loaded so that EnsureLoaded does not parse the section over the zeroed table.
  record.loaded = true;
  WriteSectionText(kStatisticsSection, u"");
}

void NoteCardsMoved() {
  if (!record.pending) BeginCounting();
}

void NoteGameAbandoned() {
  // With no card moved nothing is pending, so dealing twice in a row adds no loss.
  if (ModeStatistics* figures = PendingFigures()) {
    CountLoss(*figures);
    Save();
  }
  record.pending = false;
}

void NoteGameWon() {
  // A win with no move noted before it still counts, under the options set at that moment.
  if (!record.pending) BeginCounting();
  if (ModeStatistics* figures = PendingFigures()) {
    CountWin(*figures, OptionSet(kOptionTimedGame), game.elapsedSeconds);
    Save();
  }
  record.pending = false;
}

void NoteGameResumed() { BeginCounting(); }

bool GameAwaitingCount() { return record.pending; }

void ResetStatisticsRecord() { record = Record(); }
