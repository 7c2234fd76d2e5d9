// The status bar's one line: points and game time, each from a format text with
// one "%d" in it.
#pragma once

#include <cstdint>
#include <string>

constexpr size_t kStatusTextChars = 190;

// The format with its first "%d" replaced by value; a format without one is used as it stands.
std::u16string FormatWithNumber(const std::u16string& format, int64_t value);
// Points (unless scoring is None) followed by three blanks, then the time when the game is
// timed, from the shell's shared format texts.
std::u16string FormatStatusText(int32_t options, int32_t score, uint32_t elapsedSeconds);
