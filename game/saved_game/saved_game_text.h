// The kept game's stored form: one line of blank-separated fields, each a letter,
// "=" and its value, after the format mark "Q1":
//   O rule options, S score, T seconds, P passes, L pass limit, M last deal's scoring,
//   W waste group shown, V the waste pile's view (cards,fanned), G under way, C awaiting its count, U undo record
//   (from,to,count,score,shown), N deal number (optional), K stock, X turned cards,
//   F the four foundations and R the seven tableau piles, each pile separated by "/".
// A card is its rank (A 2-9 T J Q K) and its suit (C D H S face up, c d h s face down).
#pragma once

#include <string>
#include <string_view>

#include "game/saved_game/saved_game.h"

std::u16string FormatSavedGame(const SavedGame& saved);
// Reads the fields; false when the text does not have the form above (every field
// once, N at most once, nothing else). What the piles hold is checked elsewhere.
bool ParseSavedGame(std::u16string_view text, SavedGame& saved);
