// The program's statistics: counted from the game's events and kept in the INI
// file's [Statistics] section, written whenever a game is counted.
#pragma once

#include "game/statistics/mode_statistics.h"

constexpr char16_t kStatisticsSection[] = u"Statistics";

// Connects the counting to the game's events.
void InstallStatisticsCounting();
// The figures, read from the INI file on first use.
const StatisticsTable& Statistics();
const ModeStatistics& StatisticsOf(int boardMode, bool drawThree);
// Zeroes every figure and deletes the stored section.
void ResetStatistics();

// A game counts once a card has moved, in the board mode and draw it began with;
// games without scoring are not counted.
void NoteCardsMoved();
// A deal or the program's end abandons a game under way: it counts as lost.
void NoteGameAbandoned();
void NoteGameWon();
// A kept game brought back at start-up had cards moved; it goes on counting.
void NoteGameResumed();
// A card has moved in the game on the table and it has not been counted yet.
bool GameAwaitingCount();

// Forgets everything, the stored figures are read again on next use (tests).
void ResetStatisticsRecord();
