// The text of one stored table: one line per slot, "Entry<j>=<name>,<key>,<other>,<date>"
// ended by a line feed, where key is the table's sort key (seconds in the time
// table, points in the points table) and other the remaining number.
#pragma once

#include <string>
#include <string_view>

#include "leaderboard/leaderboard_tables.h"

std::u16string FormatStoredTable(const LeaderboardTable& table, TableKey key);
// Fills table from slot 0 with the valid lines of text, at most ten; lines without
// "=" or without three commas after it are skipped, and slots no line reaches keep
// their contents.
void ParseStoredTable(std::u16string_view text, TableKey key, LeaderboardTable& table);
// A number the usual way (leading blanks, optional sign, digits) into 32 bits, so
// that what was written unsigned reads back unchanged; too large saturates.
uint32_t ReadStoredNumber(std::u16string_view text);
